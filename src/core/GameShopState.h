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

    // The saved object (or its plain view) {LastUpdateTimestamp, Items}.
    Json ToJson(JsonForm form = JsonForm::Saved) const;
    // Reads a saved object; throws std::invalid_argument when it has the wrong shape.
    static GameShopState FromJson(const Json& j);
    // Field-for-field equality of the plain values.
    bool operator==(const GameShopState&) const = default;
};

} // namespace Brannok
