#include "services/AdsManager.h"

#include <utility>

#include "platform/sdk/RewardedAds.h"

namespace Brannok {

AdsManager::AdsManager(Sdk::RewardedAds& ads) : Engine::Node("AdsManager"), _ads(ads) {}

bool AdsManager::RewardedAdReady() const {
    return _ads.Ready();
}

void AdsManager::ShowRewarded(std::function<void()> onReward) {
    if (!_ads.Ready()) {
        return;
    }
    _onReward = std::move(onReward);
    _ads.Show([this] { OnWatched(); });
}

void AdsManager::OnWatched() {
    // Taken out first so a reward that shows another ad keeps that one's callback.
    std::function<void()> reward = std::move(_onReward);
    _onReward = nullptr;
    if (reward) {
        reward();
    }
}

} // namespace Brannok
