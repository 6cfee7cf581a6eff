#pragma once

#include <set>
#include <string>

#include "content/AchievementData.h"

namespace Brannok {

class ProgressionGame;

// Reports achievements to the game services when the player's counters pass their thresholds. Each
// check compares one counter with its ladder of rungs (the content's "Achievements" table) and reports
// every rung reached, in ladder order. The checks run where their counters change, every 5 s for the
// block, tap and dynamite counters, and all together after the game has loaded. A rung the services
// accepted is not sent again in the same run (the services keep it; sending it again changes nothing).
class AchievementManager {
public:
    // Checks the game's counters; the game must outlive the manager.
    explicit AchievementManager(ProgressionGame& game);

    // The daily reward streak.
    void CheckDailyRewardStrikeCondition(int count);
    // Blocks destroyed.
    void CheckBlockDestroyedCondition(int count);
    // Taps on the block.
    void CheckClickCountCondition(int count);
    // Resources recycled.
    void CheckRecycleItemsCountCondition(int count);
    // Resources put into storage.
    void CheckPlacedItemsToStorageCountCondition(int count);
    // Rebirths made.
    void CheckRebirthCountCondition(int count);
    // Rune combinations.
    void CheckCombineRuneCountCondition(int count);
    // Task rewards collected.
    void CheckCompleteTasksCountCondition(int count);
    // Dynamite used.
    void CheckUseDynamiteCountCondition(int count);
    // Chests opened.
    void CheckOpenedChestsCountCondition(int count);
    // Key exchanges.
    void CheckExchangeKeyCountCondition(int count);
    // Game-shop purchases.
    void CheckBuyItemsInGameShopCountCondition(int count);
    // Paid game-shop refreshes.
    void CheckUpdateGameShopCountCondition(int count);
    // Runes broken.
    void CheckBreakRuneCountCondition(int count);
    // Items sold.
    void CheckSellItemsCount(int count);
    // Boosters used.
    void CheckUseBoostersCountCondition(int count);
    // Items deleted.
    void CheckDeleteItemsCount(int count);
    // Every rune socket of the pickaxe holds a rune (non-empty id, level above 0).
    void CheckMaxRuneCountCondition();
    // Some socket holds a rune at its definition's maximum level.
    void CheckMaxRuneLevelCondition();
    // The highest cave level of any cave.
    void CheckCaveLevelCondition();
    // The caves with a record.
    void CheckCaveUnlockedCondition();
    // The pickaxe's damage level.
    void CheckPickaxeDamageLevelCondition(int level);
    // The pickaxe's wealth level.
    void CheckPickaxeWealthLevelCondition(int level);
    // The pickaxe's experience level.
    void CheckPickaxeExperienceLevelCondition(int level);
    // The pickaxe's auto-click level.
    void CheckPickaxeAutoClickLevelCondition(int level);
    // Every check with the current values, in table order (after loading).
    void CheckAllConditions();
    // Reports the achievement as complete (unless the services already took it this run).
    void CompleteAchievement(const std::string& id);

private:
    // Reports every rung of the counter's ladder whose threshold the value reaches.
    void CheckLadder(AchievementCounter counter, int value);
    // Reports every rung of the counter's ladder when met.
    void CheckFlag(AchievementCounter counter, bool met);

    ProgressionGame& _game;
    std::set<std::string> _reported;
};

} // namespace Brannok
