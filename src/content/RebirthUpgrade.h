#pragma once

#include <optional>
#include <string>

#include "content/RebirthUpgradeCondition.h"

namespace Brannok {

// A permanent bonus bought with rebirth points; rules combine Value x the player's level of it.
struct RebirthUpgrade {
    // Unique id; rules look upgrades up by it, localisation by "Rebirth/" + Id + "_name" etc.
    std::string Id;
    // Name of the icon shown on the tab and in the detail panel.
    std::string Icon;
    // Effect of one level (unit depends on the id).
    float Value = 0;
    // Highest level that can be bought; 1 makes it an on/off unlock.
    int MaxLevel = 1;
    // Text placed before the effect number.
    std::string FirstSymbol;
    // Text placed after the effect number.
    std::string SecondSymbol;
    // Unlock condition; absent means always unlocked.
    std::optional<RebirthUpgradeCondition> Condition;
    // Category page of the rebirth screen the upgrade is shown on (0 = first).
    int Page = 0;
};

} // namespace Brannok
