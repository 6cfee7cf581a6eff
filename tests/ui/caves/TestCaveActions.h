/*
 * Lets the cave screen and panels be tested without the game's own cave actions behind them. Each
 * call works on the player state of the given game manager and, where the interface depends on it,
 * raises the manager's event. Selected caves and removed boosters are also kept in lists, in the
 * order they were asked for, for tests to compare.
 */
#pragma once

#include <string>
#include <vector>

#include "content/GameData.h"
#include "core/GameManager.h"
#include "ui/caves/CaveActions.h"

namespace Brannok::Testing {

// Cave actions done directly on a game manager's state, recording what was asked, so the cave screen
// and panels can be checked on their own.
class TestCaveActions : public UI::CaveActions {
public:
    explicit TestCaveActions(GameManager& manager) : _manager(manager) {}

    // Never returns null: an unknown id gets a new state at level 1. The pointer leads into the
    // player's own list, so use it before another state is added.
    CaveState* GetCaveState(const std::string& id) override {
        for (CaveState& state : Player().CaveStates) {
            if (state.Id == id) {
                return &state;
            }
        }
        CaveState& added = Player().CaveStates.emplace_back();
        added.Id = id;
        added.Level = 1;
        added.DifficultyMultiplier = 1;
        return &added;
    }
    int GetExperienceCountToNextLevel() override {
        return _manager.GameData().GetExperienceCountToNextLevel(Player().CaveLevel);
    }
    void UpgradeLevel() override {
        // The requirement depends on the cave level, so it is read before the level rises. A next
        // cave must exist: going from level 1 to 2 opens Caves()[1]. The experience is taken last,
        // when the new level is already in place for those who listen.
        const int need = GetExperienceCountToNextLevel();
        Player().CaveLevel = Player().CaveLevel + 1;
        GetCaveState(_manager.Caves()[static_cast<std::size_t>(Player().CaveLevel - 1)].Id);
        _manager.AddExperience(-need);
    }
    void UpgradeCaveLevel(const std::string& caveId) override {
        CaveState& state = *GetCaveState(caveId);
        state.Level = state.Level + 1;
        _manager.onCaveLevelChanged.Raise(caveId);
    }
    void SelectCave(const std::string& id) override {
        selected.push_back(id);
        Player().CurrentCave = id;
        _manager.onCaveChanged.Raise();
    }
    void RemoveItemFromInventory(const std::string& id, int count) override {
        _manager.RemoveItemFromInventory(id, count);
    }
    void AddResourceItem(const std::string& id, int count) override { _manager.AddResourceItem(id, count); }
    void RemoveActiveBooster(const BoosterState& state) override {
        removedBoosters.push_back(state.Id);
        auto& boosters = Player().BoosterStates;
        for (auto it = boosters.begin(); it != boosters.end(); ++it) {
            // The start time tells apart two boosters with the same id. The loop stops after the
            // erase because the iterator is no longer valid.
            if (it->Id == state.Id && it->ActiveTimestamp == state.ActiveTimestamp) {
                boosters.erase(it);
                break;
            }
        }
        _manager.onActiveBoostersChanged.Raise();
    }

    std::vector<std::string> selected;
    std::vector<std::string> removedBoosters;

private:
    PlayerState& Player() { return _manager.GameState().PlayerState; }
    GameManager& _manager;
};

} // namespace Brannok::Testing
