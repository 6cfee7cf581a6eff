/*
 * Compares the player's totals, levels and unlocked caves with the achievements in the game
 * content and reports those that are met. Numeric checks go through CheckLadder and yes-or-no
 * checks through CheckFlag, while caves are matched one by one; all of them end in
 * CompleteAchievement, which remembers accepted ids so that checks can be repeated freely. A
 * caller can check one counter as it changes, or use CheckAllConditions to go over the stored
 * state in one pass.
 */
#include "progression/AchievementManager.h"

#include <algorithm>

#include "content/GameContent.h"
#include "content/RuneItemData.h"
#include "core/GameState.h"
#include "progression/ProgressionGame.h"

namespace Brannok {

using Counter = AchievementCounter;

AchievementManager::AchievementManager(ProgressionGame& game) : _game(game) {}

// Stops at the first threshold above value, so the ladder must be in ascending order or a met rung
// behind a higher one would be missed. With thresholds 10, 50 and 100, a value of 60 completes the
// first two, even when the counter jumped past both at once.
void AchievementManager::CheckLadder(AchievementCounter counter, int value) {
    for (const AchievementData* rung : _game.Content().Achievements().Ladder(counter)) {
        if (value < rung->Threshold) {
            return;
        }
        CompleteAchievement(rung->Id);
    }
}

// Completes every rung of the counter without reading its threshold. When the condition is not met
// nothing happens, and rungs completed earlier stay completed.
void AchievementManager::CheckFlag(AchievementCounter counter, bool met) {
    if (met) {
        for (const AchievementData* rung : _game.Content().Achievements().Ladder(counter)) {
            CompleteAchievement(rung->Id);
        }
    }
}

void AchievementManager::CompleteAchievement(const std::string& id) {
    if (_reported.contains(id)) {
        return;
    }
    // The id is remembered only when the report returns true; otherwise the next check that meets
    // the condition reports it again.
    if (_game.ReportAchievement(id)) {
        _reported.insert(id);
    }
}

// Like the count checks below, this takes the running total and not the increase, because nothing
// is summed here before the comparison with the thresholds.
void AchievementManager::CheckDailyRewardStrikeCondition(int count) {
    CheckLadder(Counter::DailyRewardStrike, count);
}
void AchievementManager::CheckBlockDestroyedCondition(int count) {
    CheckLadder(Counter::BlockDestroyed, count);
}
void AchievementManager::CheckClickCountCondition(int count) {
    CheckLadder(Counter::ClickCount, count);
}
void AchievementManager::CheckRecycleItemsCountCondition(int count) {
    CheckLadder(Counter::RecycleItemsCount, count);
}
void AchievementManager::CheckPlacedItemsToStorageCountCondition(int count) {
    CheckLadder(Counter::PlacedItemsToStorage, count);
}
void AchievementManager::CheckRebirthCountCondition(int count) {
    CheckLadder(Counter::RebirthCount, count);
}
void AchievementManager::CheckCombineRuneCountCondition(int count) {
    CheckLadder(Counter::CombineRuneCount, count);
}
void AchievementManager::CheckCompleteTasksCountCondition(int count) {
    CheckLadder(Counter::CompletedTasks, count);
}
void AchievementManager::CheckUseDynamiteCountCondition(int count) {
    CheckLadder(Counter::UseDynamiteCount, count);
}
void AchievementManager::CheckOpenedChestsCountCondition(int count) {
    CheckLadder(Counter::ChestOpenedCount, count);
}
void AchievementManager::CheckExchangeKeyCountCondition(int count) {
    CheckLadder(Counter::ExchangedKeyCount, count);
}
void AchievementManager::CheckBuyItemsInGameShopCountCondition(int count) {
    CheckLadder(Counter::BuyItemsInGameShop, count);
}
void AchievementManager::CheckUpdateGameShopCountCondition(int count) {
    CheckLadder(Counter::GameShopUpdateItemsCount, count);
}
void AchievementManager::CheckBreakRuneCountCondition(int count) {
    CheckLadder(Counter::BreakRuneCount, count);
}
void AchievementManager::CheckSellItemsCount(int count) {
    CheckLadder(Counter::SellItemsCount, count);
}
void AchievementManager::CheckUseBoostersCountCondition(int count) {
    CheckLadder(Counter::UseBoostersCount, count);
}
void AchievementManager::CheckDeleteItemsCount(int count) {
    CheckLadder(Counter::DeleteItemsCount, count);
}
void AchievementManager::CheckPickaxeDamageLevelCondition(int level) {
    CheckLadder(Counter::PickaxeDamageLevel, level);
}
void AchievementManager::CheckPickaxeWealthLevelCondition(int level) {
    CheckLadder(Counter::PickaxeWealthLevel, level);
}
void AchievementManager::CheckPickaxeExperienceLevelCondition(int level) {
    CheckLadder(Counter::PickaxeExperienceLevel, level);
}
void AchievementManager::CheckPickaxeAutoClickLevelCondition(int level) {
    CheckLadder(Counter::PickaxeAutoClickLevel, level);
}

void AchievementManager::CheckMaxRuneCountCondition() {
    const auto& pickaxe = _game.State().PlayerState.PickaxeState;
    // Without a pickaxe this is false. std::all_of is true for a list with no entries, so open
    // sockets count against it only if they are present as empty entries.
    const bool filled =
        pickaxe && std::all_of(pickaxe->Runes.begin(), pickaxe->Runes.end(), [](const auto& socket) {
            return socket && !socket->Id.empty() && socket->Level > 0;
        });
    CheckFlag(Counter::AllRuneSlotsFilled, filled);
}

void AchievementManager::CheckMaxRuneLevelCondition() {
    const auto& pickaxe = _game.State().PlayerState.PickaxeState;
    const GameContent& content = _game.Content();
    const bool maxed =
        pickaxe && std::any_of(pickaxe->Runes.begin(), pickaxe->Runes.end(), [&](const auto& socket) {
            const auto* rune = socket ? content.FindItemAs<RuneItemData>(socket->Id) : nullptr;
            // One rune at its own maximum is enough. A socket that is empty, or whose id does not
            // lead to rune data, is passed over.
            return rune != nullptr && socket->Level >= rune->MaxLevel;
        });
    CheckFlag(Counter::MaxRuneLevel, maxed);
}

void AchievementManager::CheckCaveLevelCondition() {
    // The ladder is measured against the single best cave, not a sum: levels 3, 7 and 5 give 7.
    // With no caves the value stays 0.
    int highest = 0;
    for (const CaveState& cave : _game.State().PlayerState.CaveStates) {
        highest = std::max(highest, static_cast<int>(cave.Level));
    }
    CheckLadder(Counter::CaveLevel, highest);
}

void AchievementManager::CheckCaveUnlockedCondition() {
    const auto& caves = _game.State().PlayerState.CaveStates;
    // Each rung names its own cave, so an unmet rung must not end the loop as it does in
    // CheckLadder. A cave counts as unlocked once it has an entry in CaveStates, whatever its
    // level.
    for (const AchievementData* rung : _game.Content().Achievements().Ladder(Counter::CaveUnlocked)) {
        if (std::any_of(caves.begin(), caves.end(),
                        [&](const CaveState& c) { return c.Id == rung->CaveId; })) {
            CompleteAchievement(rung->Id);
        }
    }
}

void AchievementManager::CheckAllConditions() {
    const PlayerState& player = _game.State().PlayerState;
    const PlayerStatsState& stats = player.Stats;
    CheckDailyRewardStrikeCondition(player.DailyRewardStrike);
    CheckBlockDestroyedCondition(stats.BlockDestroyed);
    CheckClickCountCondition(stats.ClickCount);
    CheckRecycleItemsCountCondition(stats.RecycleItemsCount);
    CheckPlacedItemsToStorageCountCondition(stats.PlacedItemsToStorage);
    CheckRebirthCountCondition(stats.RebirthCount);
    CheckCombineRuneCountCondition(stats.CombineRuneCount);
    CheckCompleteTasksCountCondition(stats.CompletedTasks);
    CheckUseDynamiteCountCondition(stats.UseDynamiteCount);
    CheckOpenedChestsCountCondition(stats.ChestOpenedCount);
    CheckExchangeKeyCountCondition(stats.ExchangedKeyCount);
    CheckBuyItemsInGameShopCountCondition(stats.BuyItemsInGameShop);
    CheckUpdateGameShopCountCondition(stats.GameShopUpdateItemsCount);
    CheckBreakRuneCountCondition(stats.BreakRuneCount);
    CheckSellItemsCount(stats.SellItemsCount);
    CheckUseBoostersCountCondition(stats.UseBoostersCount);
    CheckDeleteItemsCount(stats.DeleteItemsCount);
    CheckMaxRuneCountCondition();
    CheckMaxRuneLevelCondition();
    CheckCaveLevelCondition();
    CheckCaveUnlockedCondition();
    // These four read levels straight from the pickaxe, so it has to exist; the rune checks above
    // test for it themselves.
    if (player.PickaxeState) {
        CheckPickaxeDamageLevelCondition(player.PickaxeState->DamageLevel);
        CheckPickaxeWealthLevelCondition(player.PickaxeState->WealthLevel);
        CheckPickaxeExperienceLevelCondition(player.PickaxeState->ExperienceLevel);
        CheckPickaxeAutoClickLevelCondition(player.PickaxeState->AutoClickLevel);
    }
}

} // namespace Brannok
