#pragma once

#include "platform/tween/AnimationCurve.h"

namespace Brannok {

// Price table of one pickaxe upgrade track: the designer-set values of its upgrade tab.
struct PickaxeUpgradeData {
    // Price of the first purchase.
    int BasePrice = 1;
    // Growth factor of the price per level.
    float PriceMultiplierPerLevel = 1;
    // The level at which the track is full.
    float MaxLevel = 1;
    // Factor on the growth, evaluated at level / MaxLevel; only the speed track has one (empty otherwise).
    Tween::AnimationCurve PriceMultiplierCurve;
};

} // namespace Brannok
