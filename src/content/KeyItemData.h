#pragma once

#include "content/ItemData.h"
#include "content/RarityType.h"

namespace Brannok {

// A chest key: a drop of it adds one key of its rarity to the key counters.
struct KeyItemData : ItemData {
    // Rarity of the key.
    Brannok::RarityType RarityType = Brannok::RarityType::Common;
};

} // namespace Brannok
