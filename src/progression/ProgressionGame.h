#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/RarityType.h"

namespace Engine {
class Random;
}

namespace Brannok {

class GameContent;
struct BoosterState;
struct CaveState;
struct GameState;

// What the progression rules (rebirth, tasks, achievements, daily rewards, gifts, the bonus box) need of
// the game: the live state, the content, the random source, the trusted clock and the game-manager
// operations rewards are paid through. The game scene passes an adapter over GameManager
// (GameManagerProgressionGame); tests and the balance simulator pass their own.
class ProgressionGame {
public:
    // Property list of a product analytics event, in the order given.
    using AnalyticsProperties = std::vector<std::pair<std::string, std::string>>;

    virtual ~ProgressionGame() = default;

    // The live saved state.
    virtual Brannok::GameState& State() = 0;
    // Every content definition.
    virtual const GameContent& Content() const = 0;
    // The game's random source.
    virtual Engine::Random& Random() = 0;
    // Unix seconds of the trusted clock.
    virtual int Now() const = 0;

    // Adds money (negative spends) and notifies.
    virtual void AddMoney(int count) = 0;
    // Adds experience (negative spends) and notifies.
    virtual void AddExperience(int count) = 0;
    // Adds keys of a rarity and notifies.
    virtual void AddKey(RarityType rarity, int count) = 0;
    // Adds an inventory stack of the id and custom value.
    virtual void AddItem(const std::string& id, int count, const std::string& customValue) = 0;
    // Adds to a resource stack.
    virtual void AddResourceItem(const std::string& id, int count) = 0;
    // Adds rebirth points (negative spends) and notifies.
    virtual void AddRebirthPoints(int count) = 0;
    // Raises the player's level of a rebirth upgrade by one and notifies.
    virtual void AddRebirthUpgradeLevel(const std::string& id) = 0;
    // Makes the cave current and notifies.
    virtual void SelectCave(const std::string& id) = 0;
    // Ends a running booster and notifies.
    virtual void RemoveActiveBooster(const BoosterState& state) = 0;
    // Puts the pickaxe back to damage, wealth and experience level 1 and auto-click 0, keeping its best
    // levels, and notifies.
    virtual void ResetPickaxeLevels() = 0;
    // The state record of a cave, created when missing; null for an unknown id.
    virtual Brannok::CaveState* GetCaveState(const std::string& id) = 0;
    // Saves the game now.
    virtual void SaveGame() = 0;
    // Runs a change of several steps with saving held, then saves once: a crash in its middle leaves
    // the saved copy from before it, and a reward in it is paid and saved in one step.
    virtual void RunAtomically(const std::function<void()>& change) = 0;

    // Logs a product analytics event.
    virtual void LogProductEvent(const std::string& name, const AnalyticsProperties& properties) = 0;
    // Logs a milestone analytics event.
    virtual void LogMilestone(const std::string& name) = 0;
    // Reports an achievement as complete to the game services; true when they took it (signed in).
    virtual bool ReportAchievement(const std::string& id) = 0;
    // Sends the player level to its leaderboard (when signed in and no cheat is detected).
    virtual void ReportCaveLevel(int level) = 0;
    // Sends the rebirth count to its leaderboard (when signed in and no cheat is detected).
    virtual void ReportRebirthCount(int count) = 0;

    // True when the tutorial id is among the completed tutorials.
    bool IsTutorialCompleted(std::string_view id);
    // The player's level of a rebirth upgrade (0 without a record).
    int RebirthUpgradeLevel(std::string_view id);
    // Experience the next rebirth costs.
    int GetExperienceCountToNextRebirth();
};

} // namespace Brannok
