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

    // The saved object (or its plain view) {Id, Count, Price, CustomValue}.
    Json ToJson(JsonForm form = JsonForm::Saved) const;
    // Reads a saved object; throws std::invalid_argument when it has the wrong shape.
    static ShopItemState FromJson(const Json& j);
    // Field-for-field equality of the plain values.
    bool operator==(const ShopItemState&) const = default;
};

} // namespace Brannok
