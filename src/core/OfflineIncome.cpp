/*
 * Turns the time away into income without playing any hit: the seconds become automatic hits, the
 * hits become whole broken blocks, and the block count drives money, resources, keys and part of
 * the experience. The storage adds experience from time alone. Calculate runs the steps and
 * collects the result in one OfflineIncomeState, which Pay then books into the live game. Nothing
 * is paid before the last early return, so a caller that gets no record knows the game's balances
 * were left alone.
 */
#include "core/OfflineIncome.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "content/BlockData.h"
#include "content/CaveData.h"
#include "content/GameData.h"
#include "content/ResourceItemData.h"
#include "core/GameState.h"
#include "core/helpers/TruncateToInt.h"
#include "mining/CaveController.h"
#include "mining/MiningGame.h"
#include "mining/Pickaxe.h"
#include "platform/engine/Log.h"

namespace Brannok {

namespace {

using Helpers::TruncateToInt;

// The shortest text that reads back as the same float ("3600", "12.5").
std::string ShortNumber(float value) {
    // The shortest form of a float takes at most 15 characters, so 32 are enough and the error
    // code of to_chars needs no check.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Blocks the automatic hits break in t seconds in the cave.
int BlocksMined(MiningGame& game, const CaveData& cave, float t) {
    const Pickaxe& pickaxe = game.Pickaxe();
    // The bonus is a percentage: 50 gives a speed of 1.5.
    const float speed = game.RebirthUpgradeBonus("offline_pickaxe_speed_multiplier") / 100.0f + 1.0f;
    const float multiplier = pickaxe.GetPickaxeMultiplier() * speed;
    const float health = static_cast<float>(cave.GetAverageHealthPerBlock());
    const float damage = CaveController::GetCurrentBlockDamage(multiplier, health);
    // Rounded up because a block needs whole hits: health 10 at damage 4 takes 3. Zero damage
    // gives 0, which the return line reads as "breaks nothing".
    const int hitsPerBlock = damage > 0.0f ? TruncateToInt(std::ceil(health / damage)) : 0;
    const float perMinute = static_cast<float>(pickaxe.GetAutoClickPerMinute());
    // At 120 hits a minute one hit takes 0.5 s, so 3600 s hold 7200 hits. A rate of zero is caught
    // before the division.
    const int hits = perMinute > 0.0f ? TruncateToInt(t / (60.0f / perMinute)) : 0;
    // Integer division drops an unfinished block: 7200 hits at 3 per block make 2400.
    return hitsPerBlock > 0 ? hits / hitsPerBlock : 0;
}

// Money of `blocks` blocks: the drop chance times the expected doubling of the wealth level.
int MineralsOf(MiningGame& game, float m, int blocks) {
    const Settings::GameData& data = game.GameData();
    // Dereferenced without a test, so the caller must have made sure that the pickaxe state
    // exists, as Calculate does.
    const int wealth = game.State().PlayerState.PickaxeState->WealthLevel;
    const int n = Settings::GameData::MoneyDoublingAttempts(wealth);
    // The per-level part starts at wealth level 2; level 1 has the base chance alone.
    const float q = data.BaseChanceToMoreMoneyCountDropped +
                    data.MoreMoneyCountDroppedChanceMultiplierPerWealthLevel * static_cast<float>(wealth - 1);
    const float c = game.Pickaxe().MoneyDropChance();
    // With q 60 and n 2 this is 0.36 * 4 = 1.44; with n 0 it is 1.
    const float doubled = std::pow(q * 0.01f, static_cast<float>(n)) * std::pow(2.0f, static_cast<float>(n));
    return TruncateToInt(m * (c * 0.01f * (doubled * static_cast<float>(blocks))));
}

// Gives every row its expected share of the blocks instead of drawing block by block, so the same
// inputs give the same resources.
void AddResources(const CaveData& cave, float m, int blocks, OfflineIncomeState& income) {
    for (const BlockDataPercentage& entry : cave.BlocksDatas) {
        // The row owns the slice from x to y of a percentage scale: 20 to 35 is a share of 0.15.
        const float share = (entry.SpawnPercentage.y - entry.SpawnPercentage.x) * 0.01f;
        // Rounding up lets a rare row still pay one item: 0.5 * 0.15 * 10 = 0.75 becomes 1.
        const int count = TruncateToInt(std::ceil(m * (share * static_cast<float>(blocks))));
        if (count > 0 && entry.BlockData->ResourceItemData != nullptr) {
            // Rows that share a resource stay separate entries; they are not merged here.
            income.Resources.push_back({entry.BlockData->ResourceItemData->Id, count});
        }
    }
}

void AddKeys(MiningGame& game, float m, int blocks, OfflineIncomeState& income) {
    if (game.RebirthUpgradeLevel("offline_can_drop_key") <= 0) {
        return;
    }
    const int keys = TruncateToInt(m * (game.Pickaxe().KeyDropChance() * 0.01f * static_cast<float>(blocks)));
    // The order must match the numeric values of the rarity, because the drawn rarity is cast
    // straight to an index into this array.
    std::int32_t* counts[] = {&income.CommonKey, &income.RareKey, &income.EpicKey, &income.MythicalKey,
                              &income.LegendaryKey};
    // One draw per key, so the number of keys is an average but their rarities vary between runs.
    for (int i = 0; i < keys; ++i) {
        *counts[static_cast<int>(game.Pickaxe().GetDroppedKey())] += 1;
    }
}

// Changes the live game and has no guard against a second call, so it must run once per record.
void Pay(MiningGame& game, const OfflineIncomeState& income, int blocks) {
    game.AddKey(RarityType::Common, income.CommonKey);
    game.AddKey(RarityType::Rare, income.RareKey);
    game.AddKey(RarityType::Epic, income.EpicKey);
    game.AddKey(RarityType::Mythical, income.MythicalKey);
    game.AddKey(RarityType::Legendary, income.LegendaryKey);
    game.AddMoney(income.Minerals);
    game.AddExperience(income.Experience);
    for (const ResourceItemState& resource : income.Resources) {
        game.AddResourceItem(resource.Id, resource.Count);
    }
    // A reference into the live state, so the assignment below updates the player's own counter.
    auto& destroyed = game.State().PlayerState.Stats.BlockDestroyed;
    destroyed = Helpers::SaturatingAdd(destroyed, blocks);
}

} // namespace

float OfflineIncome::IncomeMultiplier(MiningGame& game) {
    return game.GameData().DefaultOfflineIncomeMultiplier +
           game.RebirthUpgradeBonus("offline_income_multiplier") / 100.0f;
}

// The bonus counts minutes: 30 adds 1800 seconds to the cap.
float OfflineIncome::MaxOfflineTime(MiningGame& game) {
    return game.GameData().DefaultMaxOfflineTime + game.RebirthUpgradeBonus("max_offline_time") * 60.0f;
}

// Applies no cap itself, so pass seconds that are already cut. At 2 per second, 3600 s and a
// multiplier of 0.5 it gives 3600.
int OfflineIncome::StorageExperience(MiningGame& game, float offlineTime) {
    return TruncateToInt(IncomeMultiplier(game) *
                         (game.State().PlayerState.StorageState.ExperiencePerSecond * offlineTime));
}

std::optional<OfflineIncomeState> OfflineIncome::Calculate(MiningGame& game, float offlineTime,
                                                           bool limitMaxOfflineTime,
                                                           float experiencePerSecondMultiplier) {
    Engine::Log::Info("OfflineTime: " + ShortNumber(offlineTime));
    if (offlineTime < 0.0f) {
        Engine::Log::Warning("OfflineIncome: the trusted clock is behind the last save; nothing is paid");
        return std::nullopt;
    }
    const PlayerState& player = game.State().PlayerState;
    const CaveData* cave = game.FindCave(player.CurrentCave);
    const CaveState* caveState = game.GetCaveState(player.CurrentCave);
    // Tests the uncut time, and exactly 120 s still earns nothing. The other conditions protect
    // the dereferences further down.
    if (offlineTime <= MIN_OFFLINE_TIME || cave == nullptr || caveState == nullptr || !player.PickaxeState) {
        return std::nullopt;
    }
    const float m = IncomeMultiplier(game);
    const float tMax = MaxOfflineTime(game);
    // With a cap of 7200, 10000 s count as 7200; the outer max keeps a negative cap from giving
    // negative time.
    const float t = limitMaxOfflineTime ? std::max(std::min(offlineTime, tMax), 0.0f) : offlineTime;
    OfflineIncomeState income;
    income.Experience = StorageExperience(game, t);
    const int blocks = BlocksMined(game, *cave, t);
    const float perBlock = static_cast<float>(cave->GetAveragePricePerBlock(caveState->Level));
    income.Experience = Helpers::SaturatingAdd(
        income.Experience,
        TruncateToInt(experiencePerSecondMultiplier * (m * (perBlock * static_cast<float>(blocks)))));
    income.Minerals = MineralsOf(game, m, blocks);
    // Storage experience alone is enough to go on, even with no block broken. Resources and keys
    // need no test because both scale with the blocks.
    if (blocks <= 0 && income.Experience <= 0 && income.Minerals <= 0) {
        return std::nullopt;
    }
    AddResources(*cave, m, blocks, income);
    AddKeys(game, m, blocks, income);
    Pay(game, income, blocks);
    income.OfflineTime = t;
    income.MaxOfflineTime = tMax;
    return income;
}

} // namespace Brannok
