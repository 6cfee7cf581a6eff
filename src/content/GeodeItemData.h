#pragma once

#include "content/DropData.h"
#include "content/ItemData.h"

namespace Brannok {

// A geode, broken open in the geode panel into a random drop.
struct GeodeItemData : ItemData {
    // Hits needed to break it.
    int Health = 1;
    // What it yields.
    Brannok::DropData DropData;
};

} // namespace Brannok
