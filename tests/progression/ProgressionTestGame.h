/*
 * Implements the ProgressionGame interface in memory, so that a rule class can run against it and
 * a test can see what was done. The constructor builds the starting player from the shared
 * content; the overrides then change that state directly, as for money, experience and rebirth
 * points, or append to a public list, as for keys, items and reports. A test arranges the state,
 * passes this object to a rule class and reads both afterwards. Keys and items paid out do not
 * show in the player's own counts, only in the lists.
 */
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/GameContent.h"
#include "core/GameManagerHarness.h"
#include "core/GameState.h"
#include "platform/engine/Random.h"
#include "progression/ProgressionGame.h"

namespace Brannok::Testing {

// An in-memory game for the progression rules over the real content: a new-game state, a clock the test
// sets, and a record of every payout, save and report.
class ProgressionTestGame : public ProgressionGame {
public:
    static constexpr int NOW = 1'700'000'000;

    ProgressionTestGame() {
        PlayerState& player = state.PlayerState;
        player.CaveLevel = 1;
        player.CurrentCave = "C001";
        player.CaveStates.push_back(Cave("C001"));
        // Each upgrade in the content gets a record at level 0, in content order.
        // AddRebirthUpgradeLevel raises existing records only, so an upgrade left out here could
        // not gain a level.
        for (const RebirthUpgrade& upgrade : Content().RebirthUpgrades()) {
            player.RebirthUpgradeStates.push_back({upgrade.Id, 0});
        }
        PickaxeState pickaxe;
        pickaxe.DamageLevel = pickaxe.WealthLevel = pickaxe.ExperienceLevel = 1;
        pickaxe.MaxDamageLevel = pickaxe.MaxWealthLevel = pickaxe.MaxExperienceLevel = 1;
        player.PickaxeState = pickaxe;
    }

    // A cave record at level 1.
    static CaveState Cave(const std::string& id) {
        CaveState cave;
        cave.Id = id;
        cave.Level = 1;
        return cave;
    }
    // Records the tutorial as completed.
    void CompleteTutorial(const std::string& id) { state.PlayerState.CompletedTutorialsIds.push_back(id); }

    GameState& State() override { return state; }
    const GameContent& Content() const override { return SharedContent(); }
    Engine::Random& Random() override { return random; }
    int Now() const override { return now; }
    void AddMoney(int count) override { state.PlayerState.Money += count; }
    void AddExperience(int count) override { state.PlayerState.Experience += count; }
    void AddKey(RarityType rarity, int count) override { keys.emplace_back(rarity, count); }
    void AddItem(const std::string& id, int count, const std::string& customValue) override {
        items.push_back({id, count, customValue});
    }
    void AddResourceItem(const std::string& id, int count) override { resources.emplace_back(id, count); }
    void AddRebirthPoints(int count) override { state.PlayerState.RebirthPoints += count; }
    // Raises the matching record with no check of points or maximum level, so those belong to the
    // caller. An id without a record changes nothing.
    void AddRebirthUpgradeLevel(const std::string& id) override {
        for (RebirthUpgradeState& upgrade : state.PlayerState.RebirthUpgradeStates) {
            if (upgrade.Id == id) {
                upgrade.Level += 1;
            }
        }
    }
    void SelectCave(const std::string& id) override { state.PlayerState.CurrentCave = id; }
    void RemoveActiveBooster(const BoosterState& booster) override {
        auto& boosters = state.PlayerState.BoosterStates;
        boosters.erase(std::find(boosters.begin(), boosters.end(), booster));
    }
    // Lowers the current levels only; the best levels stay, and rebirth conditions can still be
    // met through them.
    void ResetPickaxeLevels() override {
        PickaxeState& pickaxe = *state.PlayerState.PickaxeState;
        pickaxe.DamageLevel = pickaxe.WealthLevel = pickaxe.ExperienceLevel = 1;
        pickaxe.AutoClickLevel = 0;
    }
    // Returns a pointer into the vector, or null for a cave without a record. Adding a cave may
    // move the records, so the pointer must not be kept across that.
    CaveState* GetCaveState(const std::string& id) override {
        for (CaveState& cave : state.PlayerState.CaveStates) {
            if (cave.Id == id) {
                return &cave;
            }
        }
        return nullptr;
    }
    void SaveGame() override { ++saves; }
    // Runs the change at once and counts one save after it. A SaveGame call inside the change is
    // counted as well, so a rule that saves twice shows in the counter.
    void RunAtomically(const std::function<void()>& change) override {
        change();
        ++saves;
    }
    void LogProductEvent(const std::string& name, const AnalyticsProperties& properties) override {
        events.emplace_back(name, properties);
    }
    void LogMilestone(const std::string& name) override { milestones.push_back(name); }
    // Records the id even when signedIn is false; the flag only decides the answer the caller
    // gets.
    bool ReportAchievement(const std::string& id) override {
        reported.push_back(id);
        return signedIn;
    }
    void ReportCaveLevel(int level) override { caveLevelScores.push_back(level); }
    void ReportRebirthCount(int count) override { rebirthScores.push_back(count); }

    struct Item {
        std::string id;
        int count;
        std::string customValue;
    };

    GameState state;
    Engine::Random random{3};
    int now = NOW;
    bool signedIn = true;
    int saves = 0;
    std::vector<std::pair<RarityType, int>> keys;
    std::vector<Item> items;
    std::vector<std::pair<std::string, int>> resources;
    std::vector<std::pair<std::string, AnalyticsProperties>> events;
    std::vector<std::string> milestones;
    std::vector<std::string> reported;
    std::vector<int> caveLevelScores;
    std::vector<int> rebirthScores;
};

} // namespace Brannok::Testing
