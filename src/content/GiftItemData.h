#pragma once

#include "content/DropData.h"
#include "content/ItemData.h"

namespace Brannok {

// A gift, opened from the inventory into a random drop.
struct GiftItemData : ItemData {
    // What it yields when opened.
    Brannok::DropData DropData;
};

} // namespace Brannok
