#pragma once

#include "content/EnumNames.h"

namespace Brannok {

// Rarity of keys, chests and drops.
enum class RarityType : int { Common = 0, Rare = 1, Epic = 2, Mythical = 3, Legendary = 4 };

// Names of the rarities, as content and localisation ("RarityType/" + name) write them.
template <> struct EnumNames<RarityType> {
    static constexpr std::array<std::string_view, 5> names = {"Common", "Rare", "Epic", "Mythical",
                                                              "Legendary"};
};

} // namespace Brannok
