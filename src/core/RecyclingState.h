#pragma once

#include <cstdint>

#include "core/RecordJson.h"
#include "core/ResourceItemState.h"
#include "platform/secure/SecureFloat.h"
#include "platform/secure/SecureInt.h"

namespace Brannok {

// The recycling machine: the stack in its slot and what it has produced.
struct RecyclingState {
    // Trusted time anchoring the running batch; 0 when the slot is empty.
    Toolkit::SecureInt LastTimestamp;
    // What recycling yields: 0 experience, 1 money.
    std::int32_t RecycleType = 0;
    // The resource stack waiting in the slot.
    ResourceItemState ResourceItem;
    // Money produced and not yet collected.
    Toolkit::SecureFloat Minerals;
    // Experience produced and not yet collected.
    Toolkit::SecureFloat Experience;
    // Total recycling time of the stack when it was placed, in seconds.
    float FirstPlaceResourceRecycleTime = 0.0f;
    // Rewarded ads still allowed for skipping recycling time.
    std::int32_t RewardAdsLeft = 0;
    // Trusted time of the first ad of the current allowance.
    std::int32_t FirstWatchRewardAdTimestamp = 0;

    // The record's name in error messages.
    static constexpr const char* RECORD_NAME = "RecyclingState";
    // Visits every saved field with its key, in saved order.
    template <class Self, class Visit> static void Fields(Self& self, Visit&& visit) {
        visit("LastTimestamp", self.LastTimestamp);
        visit("RecycleType", self.RecycleType);
        visit("ResourceItem", self.ResourceItem);
        visit("Minerals", self.Minerals);
        visit("Experience", self.Experience);
        visit("FirstPlaceResourceRecycleTime", self.FirstPlaceResourceRecycleTime);
        visit("RewardAdsLeft", self.RewardAdsLeft);
        visit("FirstWatchRewardAdTimestamp", self.FirstWatchRewardAdTimestamp);
    }
    // Field-for-field equality of the plain values.
    bool operator==(const RecyclingState&) const = default;
};

} // namespace Brannok
