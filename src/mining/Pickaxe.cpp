/*
 * Reads the saved pickaxe levels, tuning, placed runes, rebirth upgrades and boosters through the
 * mining game and turns them into chances, factors and amounts. Chance methods return percentages
 * without drawing, so averages can be computed from them; the methods that decide a drop or
 * critical hit compare such a percentage with a fresh draw. Values are worked out anew on each
 * call, so a level or rune change takes effect at the next query. The level-changing methods share
 * one routine that writes the saved level and then notifies listeners.
 */
#include "mining/Pickaxe.h"

#include <algorithm>
#include <string>

#include "content/BoosterItemData.h"
#include "content/CaveData.h"
#include "content/GameData.h"
#include "core/GameState.h"
#include "mining/AnalyticsSink.h"
#include "mining/MiningGame.h"
#include "platform/engine/Random.h"
#include "platform/engine/SaturatingCast.h"

namespace Brannok {

namespace {

// Returns a reference into the saved state, so writing through it changes the save data directly.
// The pickaxe state is dereferenced unchecked and must exist before any level is read.
PickaxeState& Levels(MiningGame& game) {
    return *game.State().PlayerState.PickaxeState;
}

} // namespace

Pickaxe::Pickaxe(MiningGame& game, AnalyticsSink& analytics) : _gameManager(game), _analytics(analytics) {}

const Settings::GameData& Pickaxe::GameData() const {
    return _gameManager.GameData();
}

// Each call advances the game's shared random source, so adding, dropping or reordering rolls
// changes every later draw from it.
float Pickaxe::Roll() const {
    return _gameManager.Random().Range(0.0f, 100.0f);
}

std::string Pickaxe::GetPickaxeSprite() const {
    const auto& sprites = GameData().PickaxeSprites;
    if (sprites.empty()) {
        return {};
    }
    const int index =
        std::clamp(Levels(_gameManager).DamageLevel - 1, 0, static_cast<int>(sprites.size()) - 1);
    return sprites[index];
}

float Pickaxe::GetPickaxeMultiplier() const {
    const auto& data = GameData();
    const int damageLevel = Levels(_gameManager).DamageLevel;
    const float base = data.BasePickaxeSpeedMultiplier +
                       static_cast<float>(damageLevel - 1) * data.PickaxeMultiplierSpeedPerLevel;
    // The bonus is a percentage: a base of 2 with a bonus of 50 gives 2 x 1.5 = 3.
    return base * (_gameManager.RebirthUpgradeBonus("pickaxe_speed_multiplier") / 100.0f + 1.0f);
}

int Pickaxe::GetAutoClickPerMinute() const {
    return GameData().GetAutoClickPerMinute(Levels(_gameManager).AutoClickLevel);
}

bool Pickaxe::IsCriticalDamage() const {
    return Roll() <=
           GameData().CriticalDamageChance + _gameManager.RebirthUpgradeBonus("critical_damage_chance");
}

float Pickaxe::MoneyDropChance() const {
    const auto& data = GameData();
    const int wealthLevel = Levels(_gameManager).WealthLevel;
    float chance = data.BaseChanceToDropMoney +
                   data.MoneyChanceDropMultiplierPerWealthLevel * static_cast<float>(wealthLevel - 1) +
                   _gameManager.RebirthUpgradeBonus("drop_minerals_chance");
    if (const auto rune = _gameManager.FindPlacedRune("IF001"); rune.data != nullptr) {
        chance += rune.FirstValue();
    }
    // The earlier tutorial is tested first and returns, so the two boosts never multiply together:
    // a chance of 10 becomes 30, then 20 once the first is completed, then 10 after both. The
    // result is not capped at 100.
    if (!_gameManager.IsTutorialCompleted("upgrades_tutorial")) {
        return 3.0f * chance;
    }
    if (!_gameManager.IsTutorialCompleted("cave_upgrade_tutorial")) {
        return 2.0f * chance;
    }
    return chance;
}

bool Pickaxe::MoneyDropped() const {
    return Roll() <= MoneyDropChance();
}

int Pickaxe::MoneyDoublingAttempts() const {
    return Settings::GameData::MoneyDoublingAttempts(Levels(_gameManager).WealthLevel);
}

float Pickaxe::MoneyDoublingChance() const {
    const auto& data = GameData();
    const int wealthLevel = Levels(_gameManager).WealthLevel;
    return data.BaseChanceToMoreMoneyCountDropped +
           data.MoreMoneyCountDroppedChanceMultiplierPerWealthLevel * static_cast<float>(wealthLevel - 1);
}

float Pickaxe::RebirthIncomeFactor() const {
    return GameData().RebirthIncomeFactor(_gameManager.State().PlayerState.Stats.RebirthCount);
}

float Pickaxe::MoneyDropScale() const {
    const PlayerState& player = _gameManager.State().PlayerState;
    return GameData().MineralsScale(_gameManager.FindCave(player.CurrentCave), player.Stats.RebirthCount);
}

int Pickaxe::GetDroppedMoneyCount() const {
    const int attempts = MoneyDoublingAttempts();
    const float chance = MoneyDoublingChance();
    // Doubled as a float, which holds powers of two exactly and cannot wrap.
    float count = static_cast<float>(GameData().BaseDroppedMoneyCount);
    // The first failed roll ends the run, so the number of draws varies. With a base of 5, two
    // successes and then a failure give 20.
    for (int i = 0; i < attempts; ++i) {
        if (Roll() > chance) {
            break;
        }
        count *= 2.0f;
    }
    // Booster and scale are applied before the single conversion to int, so their fractions count
    // in full.
    return Engine::SaturatingInt(ActiveMoneyBoosterFactor() * MoneyDropScale() * count);
}

float Pickaxe::KeyDropChance() const {
    float chance = GameData().AllKeyDropChances() + _gameManager.RebirthUpgradeBonus("drop_key_chance");
    if (const auto rune = _gameManager.FindPlacedRune("IF002"); rune.data != nullptr) {
        chance += rune.FirstValue();
    }
    return chance;
}

bool Pickaxe::KeyDropped() const {
    // The strict comparison means a chance of 0 drops no key even when the draw is exactly 0.
    return Roll() < KeyDropChance();
}

RarityType Pickaxe::GetDroppedKey() const {
    // Only the base chances span this draw: the rebirth bonus and the rune make keys more frequent
    // without shifting their rarity mix.
    return KeyRarityAt(_gameManager.Random().Range(0.0f, GameData().AllKeyDropChances()));
}

RarityType Pickaxe::KeyRarityAt(float r) const {
    const auto& data = GameData();
    const RarityType order[] = {RarityType::Common, RarityType::Rare, RarityType::Epic, RarityType::Mythical};
    // Walks the weights as consecutive slices. With weights 10, 5, 3 and 1, a draw of 12 passes
    // Common, leaves 2, and lands in Rare. Whatever remains after the four is Legendary, including
    // a draw at the very top.
    for (RarityType rarity : order) {
        const float weight = data.KeyDropChance(rarity);
        if (r < weight) {
            return rarity;
        }
        r -= weight;
    }
    return RarityType::Legendary;
}

float Pickaxe::GeodeDropChance() const {
    return GameData().ChanceToDropGeode;
}

bool Pickaxe::GeodeDropped() const {
    return Roll() <= GeodeDropChance();
}

float Pickaxe::ExperienceLevelFactor() const {
    const int experienceLevel = Levels(_gameManager).ExperienceLevel;
    return static_cast<float>(experienceLevel - 1) * GameData().ExperienceMultiplierPerExpLevel + 1.0f;
}

float Pickaxe::GetExperienceMultiplier() const {
    float multiplier = ActiveExperienceBoosterFactor() * ExperienceLevelFactor();
    // The rune's value is added after booster and level are multiplied, so only the rebirth factor
    // scales it: booster 2, level factor 1.5, rune 1 and rebirth factor 2 give (3 + 1) x 2 = 8.
    // Without the rune no roll is drawn.
    if (const auto rune = _gameManager.FindPlacedRune("IF005"); rune.data != nullptr) {
        if (Roll() <= rune.FirstValue() + _gameManager.RebirthUpgradeBonus("activate_rune_chance")) {
            multiplier += rune.SecondValue();
        }
    }
    return multiplier * RebirthIncomeFactor();
}

float Pickaxe::BoosterFactor(bool money) const {
    for (const BoosterState& state : _gameManager.State().PlayerState.BoosterStates) {
        // The cast gives null both for an unknown id and for an item that is not a booster, and
        // either is skipped.
        const auto* booster = dynamic_cast<const BoosterItemData*>(_gameManager.FindItem(state.Id));
        if (booster == nullptr) {
            continue;
        }
        const float factor = money ? booster->MoneyMultiplier : booster->ExperienceMultiplier;
        // A factor of 0 marks a booster that leaves this income alone, so the search goes on to
        // the next one.
        if (factor != 0.0f) {
            return factor;
        }
    }
    return 1.0f;
}

float Pickaxe::ActiveMoneyBoosterFactor() const {
    return BoosterFactor(true);
}

float Pickaxe::ActiveExperienceBoosterFactor() const {
    return BoosterFactor(false);
}

void Pickaxe::ChangeLevel(Toolkit::SecureInt& level, Toolkit::SecureInt& maxLevel, int count,
                          const char* milestone, int lastMilestone, const Engine::Event<>& changed) {
    level += count;
    const int now = level;
    if (now >= maxLevel) {
        maxLevel = now;
    }
    // Only the level landed on is tested: 4 plus 1 logs 5, while 4 plus 3 logs nothing.
    if (count != 0 && now % 5 == 0 && now >= 5 && now <= lastMilestone) {
        _analytics.LogMilestone(std::string(milestone) + std::to_string(now));
    }
    // Raised last so listeners see both the new level and the updated maximum; a count of 0 still
    // raises it.
    changed.Raise();
}

void Pickaxe::AddDamage(int count) {
    auto& state = Levels(_gameManager);
    ChangeLevel(state.DamageLevel, state.MaxDamageLevel, count, "Pickaxe_damage_", 20, onSpeedChanged);
}

void Pickaxe::AddWealth(int count) {
    auto& state = Levels(_gameManager);
    ChangeLevel(state.WealthLevel, state.MaxWealthLevel, count, "Pickaxe_wealth_", 20, onWealthChanged);
}

void Pickaxe::AddExperience(int count) {
    auto& state = Levels(_gameManager);
    ChangeLevel(state.ExperienceLevel, state.MaxExperienceLevel, count, "Pickaxe_experience_", 20,
                onExperienceChanged);
}

void Pickaxe::AddAutoClick(int count) {
    auto& state = Levels(_gameManager);
    // Auto-click milestones stop at 15, while the other three levels log up to 20.
    ChangeLevel(state.AutoClickLevel, state.MaxAutoClickLevel, count, "Pickaxe_auto_click_", 15,
                onAutoClickChanged);
}

} // namespace Brannok
