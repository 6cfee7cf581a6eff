#pragma once

#include "content/RarityType.h"

namespace Brannok {

// One fixed offer of the key exchange panel: OldKeyCount keys of OldKeyType for NewKeyCount of NewKeyType.
struct KeyExchangeOffer {
    // Rarity of the keys given.
    RarityType OldKeyType = RarityType::Common;
    // How many keys are given.
    int OldKeyCount = 1;
    // Rarity of the keys received.
    RarityType NewKeyType = RarityType::Rare;
    // How many keys are received.
    int NewKeyCount = 1;
};

} // namespace Brannok
