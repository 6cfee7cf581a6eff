#pragma once

#include <string>

namespace Brannok {

class AchievementManager;
class CaveTasks;
class ProgressionGame;
struct RebirthUpgrade;

// The rebirth: the run starts again from the first cave in exchange for a rebirth point, which buys
// levels of the permanent rebirth upgrades. Reset: money, experience, player level, pickaxe levels,
// storage, resource counts, crafted recipes, active boosters, cave depths and tasks. Kept: keys, the
// inventory, placed runes, quick slots, recycling, geodes, the shop, opened caves with their levels and
// best depths, the best pickaxe levels, upgrade levels, rebirth points, tutorials, statistics and the
// daily reward records.
class Rebirth {
public:
    // What a rebirth takes away and gives, for the confirmation.
    struct Summary {
        int money = 0;       // money lost
        int experience = 0;  // experience lost
        int caveLevel = 0;   // player level, back to 1
        int damageLevel = 0; // pickaxe levels, back to 1 / 1 / 1 / 0
        int wealthLevel = 0; // (the best levels are kept)
        int experienceLevel = 0;
        int autoClickLevel = 0;
        int resources = 0;     // resource units lost
        int tasks = 0;         // open tasks lost
        int rebirthPoints = 0; // points after the rebirth
        int rebirthCount = 0;  // rebirths after this one
    };

    // Works on the game; all three must outlive the rebirth.
    Rebirth(ProgressionGame& game, CaveTasks& tasks, AchievementManager& achievements);

    // True once the rebirth count has reached the tuning's maximum: the button stays disabled.
    bool IsMaxLevel();
    // True when the experience covers the price and the maximum is not reached.
    bool CanRebirth();
    // What a rebirth now would take and give.
    Summary WhatChanges();
    // The rebirth, saved once at its end so a crash during it leaves the state from before; false
    // (nothing changes) when CanRebirth() is false.
    bool OnRebirth();

    // True when the upgrade's condition holds for buying it (the detail panel's check: pickaxe levels by
    // their best levels).
    static bool CheckRebirthCondition(ProgressionGame& game, const RebirthUpgrade& upgrade);
    // True when the upgrade's tab looks unlocked (pickaxe levels by the current level + 1, auto-click by
    // the current level).
    static bool CheckCondition(ProgressionGame& game, const RebirthUpgrade& upgrade);
    // Buys one level for one point and saves: false (nothing changes) without a point, at the maximum
    // level or while the condition fails.
    static bool BuyUpgradeLevel(ProgressionGame& game, const RebirthUpgrade& upgrade);

private:
    // The reset steps, in order.
    void ResetRun();

    ProgressionGame& _game;
    CaveTasks& _tasks;
    AchievementManager& _achievements;
};

} // namespace Brannok
