#pragma once

#include "content/ItemData.h"

namespace Brannok {

// The effect family of a rune (descriptive; rules find runes by their fixed ids "IF001".."IF005").
enum class RuneType : int { Fortune = 0, KeyKeeper = 1, Impulse = 2, Treasury = 3, Sharpening = 4 };

// Names of the rune families, as content writes them.
template <> struct EnumNames<RuneType> {
    static constexpr std::array<std::string_view, 5> names = {"Fortune", "KeyKeeper", "Impulse", "Treasury",
                                                              "Sharpening"};
};

// A rune socketed into the pickaxe; its two values grow linearly with its level.
struct RuneItemData : ItemData {
    // Effect family.
    Brannok::RuneType RuneType = Brannok::RuneType::Fortune;
    // First value at level 1.
    float FirstDefaultValue = 0;
    // Added to the first value per level above 1.
    float FirstMultiplierPerLevel = 0;
    // Second value at level 1.
    float SecondDefaultValue = 0;
    // Added to the second value per level above 1.
    float SecondMultiplierPerLevel = 0;
    // Highest rune level.
    int MaxLevel = 1;

    // FirstDefaultValue + FirstMultiplierPerLevel x (level - 1), in single precision.
    float GetFirstValue(int level) const;
    // SecondDefaultValue + SecondMultiplierPerLevel x (level - 1), in single precision.
    float GetSecondValue(int level) const;
};

} // namespace Brannok
