#pragma once

#include "content/ItemData.h"

namespace Brannok {

// The label of a booster: selects its icon and multiplier text on the cave screen.
enum class BoosterType : int { Money = 0, Experience = 1, Combo = 2 };

// Names of the booster labels, as content writes them.
template <> struct EnumNames<BoosterType> {
    static constexpr std::array<std::string_view, 3> names = {"Money", "Experience", "Combo"};
};

// A timed multiplier of money and/or experience, used from the inventory.
struct BoosterItemData : ItemData {
    // Label of the booster.
    Brannok::BoosterType BoosterType = Brannok::BoosterType::Money;
    // Seconds the booster runs.
    float ActiveTime = 0;
    // Experience factor while it runs; 0 means it does not touch experience.
    float ExperienceMultiplier = 0;
    // Money factor while it runs; 0 means it does not touch money.
    float MoneyMultiplier = 0;
};

} // namespace Brannok
