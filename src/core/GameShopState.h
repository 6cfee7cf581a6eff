#pragma once

#include <vector>

#include "core/RecordJson.h"
#include "core/ShopItemState.h"
#include "platform/secure/SecureInt.h"

namespace Brannok {

// The rotating game shop: when it was last refreshed and its current offers.
struct GameShopState {
    // Trusted time of the last refresh of the offers.
    Toolkit::SecureInt LastUpdateTimestamp;
    // The current offers.
    std::vector<ShopItemState> Items;

    // The record's name in error messages.
    static constexpr const char* RECORD_NAME = "GameShopState";
    // Visits every saved field with its key, in saved order.
    template <class Self, class Visit> static void Fields(Self& self, Visit&& visit) {
        visit("LastUpdateTimestamp", self.LastUpdateTimestamp);
        visit("Items", self.Items);
    }
    // Field-for-field equality of the plain values.
    bool operator==(const GameShopState&) const = default;
};

} // namespace Brannok
