#pragma once

#include "platform/sdk/RewardedAds.h"

namespace Sdk {

// The stand-in used until a real sponsor provider is configured: always ready, and every ad counts as
// watched at once.
class InstantRewardedAds : public RewardedAds {
public:
    // Always true.
    bool Ready() const override { return true; }
    // Runs onWatched at once.
    void Show(std::function<void()> onWatched) override;
};

} // namespace Sdk
