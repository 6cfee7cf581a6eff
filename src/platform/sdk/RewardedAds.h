#pragma once

#include <functional>

namespace Sdk {

// A source of rewarded ads: the player chooses to watch one, and the reward is granted only when it
// was watched to the end.
class RewardedAds {
public:
    virtual ~RewardedAds() = default;
    // True when an ad can be shown now.
    virtual bool Ready() const = 0;
    // Shows an ad; onWatched runs on the main thread once it was watched to the end, never when it was
    // closed early or could not be shown.
    virtual void Show(std::function<void()> onWatched) = 0;
};

} // namespace Sdk
