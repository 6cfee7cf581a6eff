/*
 * Runs the content check on the shipped content, which must give an empty list, then on damaged
 * copies, where the report must name the file and JSON path at fault. A test reads a JSON file
 * from its temporary copy, edits the tree and writes it back. The check works from disk, so an
 * edit counts only once written, and earlier edits in the same test stay in force.
 */
#include "content/ServicesContentCheck.h"

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/ContentCheck.h"
#include "core/GameManagerHarness.h"

namespace Brannok {
namespace {

// A copy of the game's content that a test may break.
struct ContentCopy {
    Testing::TempDir dir;
    ContentCopy() {
        std::filesystem::copy(BRANNOK_CONTENT_DIR, dir.Path(), std::filesystem::copy_options::recursive);
    }
    nlohmann::ordered_json Read(const std::string& file) const {
        return nlohmann::ordered_json::parse(std::ifstream(dir.Path() / file));
    }
    void Write(const std::string& file, const nlohmann::ordered_json& json) const {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the next check opens it.
        std::ofstream(dir.Path() / file) << json.dump(2);
    }
    bool Reports(const std::string& fragment) const {
        for (const std::string& line : CheckContent(dir.Path())) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST(ServicesContentCheckTest, TheShippedContentIsComplete) {
    EXPECT_EQ(ServicesContentCheck::Run(BRANNOK_CONTENT_DIR), std::vector<std::string>{});
}

TEST(ServicesContentCheckTest, ATermMissingFromALanguageIsReportedWithItsFile) {
    ContentCopy copy;
    auto german = copy.Read("Localization/German.json");
    // The term is one flat key that contains a slash, not an entry nested under Settings.
    german["terms"].erase("Settings/sound");
    copy.Write("Localization/German.json", german);
    EXPECT_TRUE(copy.Reports("German.json: /terms/Settings/sound: missing (the English table has it)"));
    auto english = copy.Read("Localization/English.json");
    // English is the reference table, so a term added only there makes the untouched German file
    // incomplete.
    english["terms"]["Settings/new_only_here"] = "New";
    copy.Write("Localization/English.json", english);
    EXPECT_TRUE(copy.Reports("German.json: /terms/Settings/new_only_here: missing"));
}

TEST(ServicesContentCheckTest, BadUpdatesAndSponsorCardsNameTheFileAndField) {
    ContentCopy copy;
    copy.Write("Scene/VersionUpdates.json", nlohmann::ordered_json::parse(R"({"Versions": [
        {"Version": "0.1.0", "Changes": ["Updates/0_1_0_german"]},
        {"Version": "0.2.0", "Changes": ["Updates/not_a_term"]},
        {"Version": "1.x", "Changes": ["Updates/0_1_0_german"]}]})"));
    copy.Write(
        "Scene/SponsorAds.json",
        nlohmann::ordered_json::parse(R"({"WatchSeconds": 0, "CooldownSeconds": 90, "Cards": ["nobody"]})"));
    EXPECT_TRUE(copy.Reports("/Versions/1/Version"));
    EXPECT_TRUE(copy.Reports("/Versions/2/Version"));
    EXPECT_TRUE(copy.Reports("/WatchSeconds"));
    // With WatchSeconds now 15, the card is what remains to report: "nobody" is looked up as the
    // term Ads/nobody_title.
    copy.Write(
        "Scene/SponsorAds.json",
        nlohmann::ordered_json::parse(R"({"WatchSeconds": 15, "CooldownSeconds": 90, "Cards": ["nobody"]})"));
    EXPECT_TRUE(
        copy.Reports("Scene/SponsorAds.json: /Cards/0: expected a term of Localization/English.json, got "
                     "\"Ads/nobody_title\""));
}

} // namespace
} // namespace Brannok
