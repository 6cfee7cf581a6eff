#pragma once

#include <functional>

#include "core/Singleton.h"
#include "platform/engine/Node.h"

namespace Sdk {
class RewardedAds;
}

namespace Brannok {

// The game's wrapper for rewarded ads: every reward flow (the ad gift, the recycling skip) asks it
// whether an ad is ready and shows one through it; the reward runs only for an ad watched to the end.
class AdsManager : public Engine::Node, public Singleton<AdsManager> {
public:
    // Uses the ad source, which must outlive this manager.
    explicit AdsManager(Sdk::RewardedAds& ads);

    // True when a rewarded ad is loaded and can be shown now.
    bool RewardedAdReady() const;
    // Shows a rewarded ad when one is ready (otherwise nothing happens, no callback); onReward runs once
    // the player has earned the reward. A later call replaces the callback of an earlier one.
    void ShowRewarded(std::function<void()> onReward);

private:
    void OnWatched();

    Sdk::RewardedAds& _ads;
    std::function<void()> _onReward;
};

} // namespace Brannok
