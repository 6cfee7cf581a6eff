/*
 * Decides when a rebirth is allowed, previews it, carries it out, and sells rebirth upgrades.
 * OnRebirth checks CanRebirth and then runs ResetRun as one atomic change, so the reset and its
 * reward are saved together. Upgrade conditions share one evaluator, which compares either the
 * best pickaxe levels, for buying, or the current ones, for the tab. The upgrade methods take the
 * game as a parameter, while the rebirth itself uses the game, tasks and achievements given to the
 * constructor. WhatChanges and ResetRun describe the same reset and have to be changed together.
 */
#include "progression/Rebirth.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "content/GameContent.h"
#include "content/RebirthUpgrade.h"
#include "core/GameState.h"
#include "progression/AchievementManager.h"
#include "progression/CaveTasks.h"
#include "progression/ProgressionGame.h"

namespace Brannok {

namespace {

constexpr const char* FIRST_CAVE_ID = "C001";
// Rebirth counts that send a numbered milestone event ("Rebirth_5").
constexpr int MILESTONES[] = {1, 2, 3, 4, 5, 10, 25, 50, 100};

// Text that doesn't start with a number, or a number too large for int, gives 0, and reading stops
// at the first character that isn't a digit: "12x" gives 12. A threshold of 0 is met by any level
// that isn't negative.
int Decimal(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Which pickaxe levels a condition compares: the best ones (buying) or the current ones (the tab).
enum class LevelSource { Best, Current };

bool ConditionMet(ProgressionGame& game, const RebirthUpgrade& upgrade, LevelSource source) {
    if (!upgrade.Condition) {
        return true;
    }
    const std::string& value = upgrade.Condition->Value;
    const PlayerState& player = game.State().PlayerState;
    const bool best = source == LevelSource::Best;
    const PickaxeState pickaxe = player.PickaxeState.value_or(PickaxeState());
    // The tab looks one level ahead on the three bought tracks.
    const int ahead = best ? 0 : 1;
    switch (upgrade.Condition->ConditionType) {
    case RebirthConditionType::None:
        return true;
    case RebirthConditionType::UnlockedCave:
        // A cave's record alone isn't enough; its level has to be above 0 to count as unlocked.
        return std::any_of(player.CaveStates.begin(), player.CaveStates.end(),
                           [&](const CaveState& cave) { return cave.Id == value && cave.Level > 0; });
    case RebirthConditionType::RebirthUpgradeLevel: {
        // The value holds an upgrade id and a level split by a semicolon: "id;3" asks for level 3
        // of the upgrade "id".
        const std::size_t split = value.find(';');
        const std::string id = value.substr(0, split);
        const auto& states = player.RebirthUpgradeStates;
        const auto state = std::find_if(states.begin(), states.end(),
                                        [&](const RebirthUpgradeState& s) { return s.Id == id; });
        return state == states.end() || state->Level >= Decimal(std::string_view(value).substr(split + 1));
    }
    case RebirthConditionType::PickaxeDamageLevel:
        return (best ? pickaxe.MaxDamageLevel : pickaxe.DamageLevel) + ahead >= Decimal(value);
    case RebirthConditionType::PickaxeWealthLevel:
        return (best ? pickaxe.MaxWealthLevel : pickaxe.WealthLevel) + ahead >= Decimal(value);
    case RebirthConditionType::PickaxeExperienceLevel:
        return (best ? pickaxe.MaxExperienceLevel : pickaxe.ExperienceLevel) + ahead >= Decimal(value);
    case RebirthConditionType::PickaxeAutoClickLevel:
        return (best ? pickaxe.MaxAutoClickLevel : pickaxe.AutoClickLevel) >= Decimal(value);
    case RebirthConditionType::RebirthCount:
        return player.Stats.RebirthCount >= Decimal(value);
    }
    return true;
}

} // namespace

Rebirth::Rebirth(ProgressionGame& game, CaveTasks& tasks, AchievementManager& achievements)
    : _game(game), _tasks(tasks), _achievements(achievements) {}

bool Rebirth::IsMaxLevel() {
    return _game.State().PlayerState.Stats.RebirthCount >= _game.Content().GameData().MaxRebirthLevel;
}

// The maximum is tested first, so no cost is looked up for a rebirth that can't happen.
bool Rebirth::CanRebirth() {
    return !IsMaxLevel() && _game.State().PlayerState.Experience >= _game.GetExperienceCountToNextRebirth();
}

// Only reads the state. The pickaxe levels are the current ones, not the best, since those are
// what the reset takes. The added point and rebirth mirror the amounts ResetRun gives.
Rebirth::Summary Rebirth::WhatChanges() {
    const PlayerState& player = _game.State().PlayerState;
    const PickaxeState pickaxe = player.PickaxeState.value_or(PickaxeState());
    Summary summary;
    summary.money = player.Money;
    summary.experience = player.Experience;
    summary.caveLevel = player.CaveLevel;
    summary.damageLevel = pickaxe.DamageLevel;
    summary.wealthLevel = pickaxe.WealthLevel;
    summary.experienceLevel = pickaxe.ExperienceLevel;
    summary.autoClickLevel = pickaxe.AutoClickLevel;
    for (const ResourceItemState& resource : player.ResourceItems) {
        // A negative count adds nothing, so it can't hide other resources in the total.
        summary.resources += std::max(0, static_cast<int>(resource.Count));
    }
    summary.tasks = static_cast<int>(player.Tasks.size());
    summary.rebirthPoints = player.RebirthPoints + 1;
    summary.rebirthCount = player.Stats.RebirthCount + 1;
    return summary;
}

bool Rebirth::OnRebirth() {
    if (!CanRebirth()) {
        return false;
    }
    _game.RunAtomically([this] { ResetRun(); });
    return true;
}

// Expects CanRebirth to have been checked and to run inside RunAtomically. Steps that need the old
// run come first: the event logs the pickaxe and cave levels before they are reset below.
void Rebirth::ResetRun() {
    PlayerState& player = _game.State().PlayerState;
    player.Stats.RebirthCount += 1;
    const int count = player.Stats.RebirthCount;
    _achievements.CheckRebirthCountCondition(count);
    const PickaxeState pickaxe = player.PickaxeState.value_or(PickaxeState());
    _game.LogProductEvent("rebirth", {{"RebirthCount", std::to_string(count)},
                                      {"PickaxeSpeed", std::to_string(pickaxe.DamageLevel.Value())},
                                      {"PickaxeWealth", std::to_string(pickaxe.WealthLevel.Value())},
                                      {"PickaxeExperience", std::to_string(pickaxe.ExperienceLevel.Value())},
                                      {"PickaxeAutoClick", std::to_string(pickaxe.AutoClickLevel.Value())},
                                      {"CaveLevel", std::to_string(player.CaveLevel.Value())}});
    player.StorageState.Level = 1;
    player.StorageState.ExperiencePerSecond = 0.0f;
    player.Tasks.clear();
    for (CaveState& cave : player.CaveStates) {
        // The depth of this run has to go into the record before it is cleared: with a current
        // depth of 40 and a record of 35, the record becomes 40. In the other order the 40 would
        // be lost.
        cave.MaxDepth = std::max(cave.MaxDepth, cave.CurrentDepth);
        cave.CurrentDepth = 0;
        cave.DifficultyMultiplier = 1.0f;
    }
    for (ResourceItemState& resource : player.ResourceItems) {
        // The stacks stay in the list with a count of 0; only the amounts are lost.
        resource.Count = 0;
    }
    player.CraftedItemsIds.clear();
    player.CaveLevel = 1;
    _game.SelectCave(FIRST_CAVE_ID);
    // The old tasks were cleared above, so the new run starts with just the tasks generated here
    // for the first cave.
    _tasks.GenerateNewCaveTasks(FIRST_CAVE_ID, CaveTasks::TASKS_PER_CAVE);
    // The loop walks a copy, because ending a booster can change the live list and break an
    // iteration over it.
    const std::vector<BoosterState> boosters = player.BoosterStates;
    for (const BoosterState& booster : boosters) {
        _game.RemoveActiveBooster(booster);
    }
    _game.AddRebirthPoints(1);
    // The whole balance goes, not just the cost: a player with 1500 experience and a cost of 1000
    // keeps nothing. Passing the negated balance brings it to exactly 0 through the regular
    // operation.
    _game.AddExperience(-player.Experience);
    _game.AddMoney(-player.Money);
    _game.ResetPickaxeLevels();
    if (std::find(std::begin(MILESTONES), std::end(MILESTONES), count) != std::end(MILESTONES)) {
        _game.LogMilestone("Rebirth_" + std::to_string(count));
    }
    _game.ReportCaveLevel(player.CaveLevel);
    _game.ReportRebirthCount(count);
}

bool Rebirth::CheckRebirthCondition(ProgressionGame& game, const RebirthUpgrade& upgrade) {
    return ConditionMet(game, upgrade, LevelSource::Best);
}

bool Rebirth::CheckCondition(ProgressionGame& game, const RebirthUpgrade& upgrade) {
    return ConditionMet(game, upgrade, LevelSource::Current);
}

// Refuses without changing anything when there is no point to spend, the upgrade is at its
// maximum, or its condition fails against the best pickaxe levels. One level costs one point
// whatever the upgrade.
bool Rebirth::BuyUpgradeLevel(ProgressionGame& game, const RebirthUpgrade& upgrade) {
    if (game.State().PlayerState.RebirthPoints <= 0 ||
        game.RebirthUpgradeLevel(upgrade.Id) >= upgrade.MaxLevel || !CheckRebirthCondition(game, upgrade)) {
        return false;
    }
    // The level and its price belong to one atomic change, so a save can't hold one without the
    // other.
    game.RunAtomically([&] {
        game.LogProductEvent("rebirth_upgrade", {{"UpgradeId", upgrade.Id}});
        game.AddRebirthUpgradeLevel(upgrade.Id);
        game.AddRebirthPoints(-1);
    });
    return true;
}

} // namespace Brannok
