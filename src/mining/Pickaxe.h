#pragma once

#include <string>

#include "content/RarityType.h"
#include "platform/engine/Event.h"

namespace Toolkit {
class SecureInt;
}

namespace Brannok {

class AnalyticsSink;
class MiningGame;
namespace Settings {
struct GameData;
}

// Turns the pickaxe's four levels, its placed runes, the active boosters and the rebirth upgrades into
// the numbers of mining: damage multiplier, automatic hits, chances and amounts of drops, experience
// multiplier. It keeps no state of its own: the levels live in the saved PickaxeState. A roll is a float
// drawn from 0 to 100, both ends possible, fresh every time.
class Pickaxe {
public:
    // A pickaxe over the game's state; both must outlive it.
    Pickaxe(MiningGame& game, AnalyticsSink& analytics);

    // (base + (damage level - 1) x per level) x ("pickaxe_speed_multiplier" bonus / 100 + 1).
    float GetPickaxeMultiplier() const;
    // Automatic hits per minute from the auto-click curve at level / 15; 0 means none.
    int GetAutoClickPerMinute() const;
    // A roll at or below the critical chance plus its rebirth bonus.
    bool IsCriticalDamage() const;
    // Chance of money from a destroyed block, tripled before "upgrades_tutorial" and doubled before
    // "cave_upgrade_tutorial" is completed.
    float MoneyDropChance() const;
    // A roll at or below MoneyDropChance().
    bool MoneyDropped() const;
    // The money of one drop: the base count doubled for each consecutive successful roll, up to the
    // attempts the wealth level allows, times the money booster and MoneyDropScale().
    int GetDroppedMoneyCount() const;
    // The doubling attempts of a money drop at the wealth level.
    int MoneyDoublingAttempts() const;
    // Chance (percent) of each doubling of a money drop at the wealth level.
    float MoneyDoublingChance() const;
    // What the doubled count of a money drop is multiplied by besides the booster: the current cave's
    // minerals multiplier times the rebirths' income factor.
    float MoneyDropScale() const;
    // The rebirths' income factor: the tuning's multiplier per rebirth to the power of the rebirths done.
    float RebirthIncomeFactor() const;
    // The base key chances plus the rebirth bonus and the key-keeper rune.
    float KeyDropChance() const;
    // A roll strictly below KeyDropChance().
    bool KeyDropped() const;
    // The rarity of a dropped key, drawn with the base key chances as weights.
    RarityType GetDroppedKey() const;
    // The rarity for a draw r from 0 to the total of the base key chances.
    RarityType KeyRarityAt(float r) const;
    // Chance that a destroyed block drops a geode.
    float GeodeDropChance() const;
    // A roll at or below GeodeDropChance().
    bool GeodeDropped() const;
    // Experience multiplier of one destroyed block: (booster x level factor, plus the sharpening rune's
    // value when its roll succeeds) x the rebirths' income factor, so call it once per block.
    float GetExperienceMultiplier() const;
    // The experience level's factor: (level - 1) x the tuning's step + 1.
    float ExperienceLevelFactor() const;
    // The first active booster's money factor (1 when none touches money); boosters do not stack.
    float ActiveMoneyBoosterFactor() const;
    // The first active booster's experience factor (1 when none touches experience).
    float ActiveExperienceBoosterFactor() const;

    // Changes the damage level (negative lowers it), keeps the maximum, logs milestones, raises
    // onSpeedChanged.
    void AddDamage(int count);
    // Changes the wealth level, keeps the maximum, logs milestones, raises onWealthChanged.
    void AddWealth(int count);
    // Changes the experience level, keeps the maximum, logs milestones, raises onExperienceChanged.
    void AddExperience(int count);
    // Changes the auto-click level, keeps the maximum, logs milestones, raises onAutoClickChanged.
    void AddAutoClick(int count);

    // Name of the pickaxe picture: element damage level - 1 of the tuning's pictures, clamped to the list;
    // empty when the list is.
    std::string GetPickaxeSprite() const;

    // The game's tuning.
    const Settings::GameData& GameData() const;

    Engine::Event<> onSpeedChanged;      // the damage level changed
    Engine::Event<> onWealthChanged;     // the wealth level changed
    Engine::Event<> onExperienceChanged; // the experience level changed
    Engine::Event<> onAutoClickChanged;  // the auto-click level changed

private:
    float Roll() const;
    float BoosterFactor(bool money) const;
    void ChangeLevel(Toolkit::SecureInt& level, Toolkit::SecureInt& maxLevel, int count,
                     const char* milestone, int lastMilestone, const Engine::Event<>& changed);

    MiningGame& _gameManager;
    AnalyticsSink& _analytics;
};

} // namespace Brannok
