#include "mining/MiningRates.h"

#include <algorithm>
#include <cmath>

#include "content/BlockData.h"
#include "content/CaveData.h"
#include "content/GameData.h"
#include "core/CaveState.h"
#include "core/GameState.h"
#include "mining/CaveController.h"
#include "mining/MiningGame.h"
#include "mining/Pickaxe.h"
#include "platform/engine/SaturatingCast.h"

namespace Brannok {

namespace {

// A chance in percent as a probability; a roll "at or below" and one "strictly below" differ only on a
// draw of exactly the chance, which the average ignores.
double Probability(float percent) {
    return std::clamp(static_cast<double>(percent) / 100.0, 0.0, 1.0);
}

// The chance of a rune's roll: its first value plus the "activate_rune_chance" bonus; 0 when not placed.
double RuneChance(MiningGame& game, const char* id) {
    const MiningGame::PlacedRune rune = game.FindPlacedRune(id);
    return rune.data != nullptr
               ? Probability(rune.FirstValue() + game.RebirthUpgradeBonus("activate_rune_chance"))
               : 0.0;
}

// P(X <= k) for X of the binomial distribution of n trials of chance p.
double BinomialAtMost(int n, double p, int k) {
    if (k < 0) {
        return 0.0;
    }
    if (k >= n) {
        return 1.0;
    }
    double term = std::pow(1.0 - p, n); // P(X = 0)
    double sum = term;
    for (int j = 1; j <= k; ++j) {
        term *= (static_cast<double>(n - j + 1) / j) * (p / (1.0 - p));
        sum += term;
    }
    return std::min(sum, 1.0);
}

} // namespace

double MiningRates::ExpectedHits(double health, double damage, double criticalChance, double criticalFactor) {
    if (damage <= 0.0 || health <= 0.0) {
        return health <= 0.0 ? 1.0 : 0.0;
    }
    // Health in normal hits, a hair below so that hits adding up to it exactly count as destroying.
    const double units = health / damage * (1.0 - 1e-6);
    const int most = static_cast<int>(std::ceil(units));
    const double c = std::clamp(criticalChance, 0.0, 1.0);
    if (c <= 0.0 || criticalFactor <= 1.0 || c >= 1.0) {
        const double perHit = c >= 1.0 ? std::max(criticalFactor, 1.0) : 1.0;
        return std::max(1.0, std::ceil(units / perHit));
    }
    // E[N] = sum over n of P(N > n) = P(after n hits the block still stands): n hits of which j critical
    // do n + (factor - 1) j normal hits' damage.
    double expected = 0.0;
    for (int n = 0; n < most; ++n) {
        const double spare = (units - n) / (criticalFactor - 1.0);
        const int fewest = static_cast<int>(std::ceil(spare)) - 1; // most criticals that still leave it
        expected += BinomialAtMost(n, c, fewest);
    }
    return std::max(1.0, expected);
}

MiningRates::MiningRates(MiningGame& game, const CaveData& cave, const CaveState& caveState,
                         float damageFactor) {
    WorkOutShares(game, cave);
    WorkOutHits(game, cave, caveState, damageFactor);
    WorkOutExperience(game, cave, caveState);
    WorkOutMoneyAndKeys(game);
}

void MiningRates::WorkOutShares(MiningGame& game, const CaveData& cave) {
    // The treasury rune makes the next block the richest one with its chance, else the draw decides.
    const double treasury = RuneChance(game, "IF004");
    const BlockData* richest = cave.GetRichestExperienceBlockData();
    bool richestTaken = false;
    for (const BlockDataPercentage& entry : cave.BlocksDatas) {
        const double slice = (entry.SpawnPercentage.y - entry.SpawnPercentage.x) / 100.0;
        double share = (1.0 - treasury) * std::max(0.0, slice);
        if (!richestTaken && entry.BlockData == richest) {
            share += treasury;
            richestTaken = true;
        }
        _shares.push_back(share);
    }
}

void MiningRates::WorkOutHits(MiningGame& game, const CaveData& cave, const CaveState& caveState,
                              float damageFactor) {
    const Pickaxe& pickaxe = game.Pickaxe();
    const Settings::GameData& data = game.GameData();
    const float multiplier = pickaxe.GetPickaxeMultiplier() * damageFactor;
    const double critical =
        Probability(data.CriticalDamageChance + game.RebirthUpgradeBonus("critical_damage_chance"));
    const double criticalFactor = static_cast<double>(data.CriticalDamageMultiplier) *
                                  (game.RebirthUpgradeBonus("critical_damage_multiplier") / 100.0 + 1.0);
    double hits = 0.0;
    for (std::size_t i = 0; i < cave.BlocksDatas.size(); ++i) {
        const BlockData& block = *cave.BlocksDatas[i].BlockData;
        const double damage = CaveController::GetCurrentBlockDamage(multiplier, block.Health);
        const double health = static_cast<double>(block.Health) * caveState.DifficultyMultiplier;
        hits += _shares[i] * ExpectedHits(health, damage, critical, criticalFactor);
    }
    // A block a hit destroys sets off the impulse rune with its chance, which destroys more in one go.
    const MiningGame::PlacedRune impulse = game.FindPlacedRune("IF003");
    const double extra =
        impulse.data != nullptr ? RuneChance(game, "IF003") * static_cast<int>(impulse.SecondValue()) : 0.0;
    _hitsPerBlock = hits / (1.0 + extra);
}

void MiningRates::WorkOutExperience(MiningGame& game, const CaveData& cave, const CaveState& caveState) {
    const Pickaxe& pickaxe = game.Pickaxe();
    const float caveMultiplier = cave.GetExperienceMultiplier(caveState.Level);
    const float level = pickaxe.ExperienceLevelFactor();
    const float rebirths = pickaxe.RebirthIncomeFactor();
    const MiningGame::PlacedRune sharpening = game.FindPlacedRune("IF005");
    const double sharpen = RuneChance(game, "IF005");
    const float sharpened = level + (sharpening.data != nullptr ? sharpening.SecondValue() : 0.0f);
    // Each block pays its experience truncated, as the cave controller pays it.
    const auto paid = [&](const BlockData& block, float factor) {
        const float base = caveMultiplier * static_cast<float>(block.ExperienceCount);
        return static_cast<double>(Engine::SaturatingInt(base * (factor * rebirths)));
    };
    for (std::size_t i = 0; i < cave.BlocksDatas.size(); ++i) {
        const BlockData& block = *cave.BlocksDatas[i].BlockData;
        _experiencePerBlock +=
            _shares[i] * ((1.0 - sharpen) * paid(block, level) + sharpen * paid(block, sharpened));
    }
}

void MiningRates::WorkOutMoneyAndKeys(MiningGame& game) {
    const Pickaxe& pickaxe = game.Pickaxe();
    _keysPerBlock = Probability(pickaxe.KeyDropChance());
    const double doubling = Probability(pickaxe.MoneyDoublingChance());
    const int attempts = pickaxe.MoneyDoublingAttempts();
    const float scale = pickaxe.MoneyDropScale();
    // The count doubles for each success in a row: k doublings with chance q^k (1 - q), all of them q^n.
    double drop = 0.0;
    float count = static_cast<float>(game.GameData().BaseDroppedMoneyCount);
    for (int k = 0; k <= attempts; ++k, count *= 2.0f) {
        const double chance = std::pow(doubling, k) * (k < attempts ? 1.0 - doubling : 1.0);
        drop += chance * Engine::SaturatingInt(scale * count);
    }
    // Money drops only when no key does.
    _moneyPerBlock = (1.0 - _keysPerBlock) * Probability(pickaxe.MoneyDropChance()) * drop;
}

} // namespace Brannok
