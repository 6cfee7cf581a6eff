/*
 * Runs the reward callback, if one is set, before Show returns.
 */
#include "platform/sdk/InstantRewardedAds.h"

namespace Sdk {

void InstantRewardedAds::Show(std::function<void()> onWatched) {
    if (onWatched) {
        onWatched();
    }
}

} // namespace Sdk
