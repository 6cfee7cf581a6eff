#pragma once

#include <string>

#include "core/RecordJson.h"
#include "platform/secure/SecureInt.h"

namespace Brannok {

// One offer of the game shop.
struct ShopItemState {
    // Item definition id.
    std::string Id;
    // Items sold by the offer.
    Toolkit::SecureInt Count;
    // Money price of the offer.
    Toolkit::SecureInt Price;
    // Extra identity of the offered stack, as in ItemState.
    std::string CustomValue;

    // The record's name in error messages.
    static constexpr const char* RECORD_NAME = "ShopItemState";
    // Visits every saved field with its key, in saved order.
    template <class Self, class Visit> static void Fields(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("Count", self.Count);
        visit("Price", self.Price);
        visit("CustomValue", self.CustomValue);
    }
    // Field-for-field equality of the plain values.
    bool operator==(const ShopItemState&) const = default;
};

} // namespace Brannok
