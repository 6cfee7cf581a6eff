/*
 * Loads the localisation tables and two scene assets from a content folder and gathers what is
 * wrong with them as text lines. Run starts from the missing terms, then passes the same list to
 * the two asset checks, which append to it. Each of them catches its own ContentError, so an ads
 * file that fails to load does not keep the version updates from being checked.
 */
#include "content/ServicesContentCheck.h"

#include <stdexcept>

#include "content/SponsorAdsData.h"
#include "content/VersionUpdatesData.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/Resources.h"
#include "platform/localization/Localization.h"

namespace Brannok {

namespace {

void Absorb(const Engine::ContentError& error, std::vector<std::string>& lines) {
    for (const auto& problem : error.Problems()) {
        lines.push_back(problem.ToString());
    }
}

// Adds a line only when the fallback language lacks the term; where is the file and field that
// asked for it.
void RequireTerm(const Localization::Localization& texts, const std::string& term, const std::string& where,
                 std::vector<std::string>& lines) {
    if (!texts.LanguageHasTerm(Localization::Localization::FALLBACK_CODE, term)) {
        lines.push_back(where + ": expected a term of Localization/English.json, got \"" + term + "\"");
    }
}

void CheckSponsorAds(const Engine::Resources& resources, const Localization::Localization& texts,
                     std::vector<std::string>& lines) {
    try {
        const SponsorAdsData ads = SponsorAdsData::Load(resources);
        for (std::size_t i = 0; i < ads.Cards.size(); ++i) {
            const std::string where = "Scene/SponsorAds.json: /Cards/" + std::to_string(i);
            // A card "x" needs both Ads/x_title and Ads/x_text; if both are missing, two lines
            // carry the same card index.
            RequireTerm(texts, "Ads/" + ads.Cards[i] + "_title", where, lines);
            RequireTerm(texts, "Ads/" + ads.Cards[i] + "_text", where, lines);
        }
    } catch (const Engine::ContentError& error) {
        Absorb(error, lines);
    }
}

void CheckVersionUpdates(const Engine::Resources& resources, const Localization::Localization& texts,
                         std::vector<std::string>& lines) {
    try {
        const VersionUpdatesData updates = VersionUpdatesData::Load(resources);
        for (std::size_t i = 0; i < updates.Versions.size(); ++i) {
            const auto& changes = updates.Versions[i].Changes;
            for (std::size_t j = 0; j < changes.size(); ++j) {
                RequireTerm(texts, changes[j],
                            "Scene/VersionUpdates.json: /Versions/" + std::to_string(i) + "/Changes/" +
                                std::to_string(j),
                            lines);
            }
        }
    } catch (const Engine::ContentError& error) {
        Absorb(error, lines);
    }
}

} // namespace

std::vector<std::string> ServicesContentCheck::Run(const std::filesystem::path& contentDir) {
    std::vector<std::string> lines;
    try {
        const Localization::Localization texts(contentDir / "Localization");
        // This assignment replaces the whole list, so it has to come before the checks that append
        // to it.
        lines = texts.MissingTerms();
        const Engine::Resources resources(contentDir);
        CheckSponsorAds(resources, texts, lines);
        CheckVersionUpdates(resources, texts, lines);
    } catch (const std::exception& error) {
        // Lines gathered before the exception stay in the list; if the Localization constructor
        // throws, this line is the only one.
        lines.push_back(error.what());
    }
    return lines;
}

} // namespace Brannok
