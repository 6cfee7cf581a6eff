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
    // The level a new game starts the track at (0 for auto-click, 1 for the others): the price grows
    // with the levels above it.
    int FirstLevel = 1;

    // Growth of the price at a level, before the base price, in single precision:
    // (multiplier x curve at level / MaxLevel) ^ (level - FirstLevel), the curve counting 1 when absent.
    float PriceFactor(int level) const;
    // Money price of the level after level: base price x PriceFactor, rounded in double precision with
    // halves to the even neighbour and held at the int range's ends.
    int GetPrice(int level) const;
    // True when a track at level is full (level at or above MaxLevel).
    bool IsMaxLevel(int level) const { return static_cast<float>(level) >= MaxLevel; }
};

} // namespace Brannok
