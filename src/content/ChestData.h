#pragma once

#include "content/DropData.h"
#include "content/RarityType.h"

namespace Brannok {

// One chest of the chests panel: the key rarity it takes and what it yields.
struct ChestData {
    // Rarity of the key that opens it.
    RarityType ChestRarityType = RarityType::Common;
    // The chest's drop table.
    Brannok::DropData DropData;
};

} // namespace Brannok
