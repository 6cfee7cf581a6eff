/*
 * Reads the sponsor ad settings field by field, letting the reader collect problems so that one
 * ContentError can report them together.
 */
#include "content/SponsorAdsData.h"

#include "platform/engine/ContentError.h"
#include "platform/engine/JsonReader.h"
#include "platform/engine/Resources.h"

namespace Brannok {

SponsorAdsData SponsorAdsData::Load(const Engine::Resources& resources) {
    const Engine::ContentAsset asset = resources.Load("Scene/SponsorAds");
    std::vector<Engine::ContentProblem> problems;
    Engine::JsonReader reader(asset, problems);
    SponsorAdsData data;
    data.WatchSeconds = reader.Float("WatchSeconds", 1, 120);
    data.CooldownSeconds = reader.Float("CooldownSeconds", 0, 24 * 3600);
    data.Cards = reader.StringArray("Cards", 1);
    // Runs after the reads above, so that the keys they asked for are already known to the reader.
    reader.RejectUnknownKeys();
    if (!problems.empty()) {
        throw Engine::ContentError(std::move(problems));
    }
    return data;
}

} // namespace Brannok
