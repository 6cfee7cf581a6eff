#pragma once

#include <string>
#include <vector>

namespace Engine {
class Resources;
}

namespace Brannok {

// The designer's tuning of the local sponsor ads ("Scene/SponsorAds"): how long a sponsor card must stay
// on screen to earn the reward, the wait before the next ad is ready, and the cards shown in turn (each
// card's texts are the terms "Ads/<id>_title" and "Ads/<id>_text").
struct SponsorAdsData {
    // Seconds a card must be watched for its reward.
    float WatchSeconds = 15;
    // Seconds after a watched ad before the next one is ready.
    float CooldownSeconds = 90;
    // The card ids, shown in this order.
    std::vector<std::string> Cards;

    // Reads the asset; throws Engine::ContentError naming the file and every bad field.
    static SponsorAdsData Load(const Engine::Resources& resources);
};

} // namespace Brannok
