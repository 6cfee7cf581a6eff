/*
 * Turns the seconds the game was closed into one payout for the current cave. Calculate rejects
 * unusable input, cuts the time to the cap and builds the per-block rates; the block count from
 * BlocksMined then drives money, experience, resources and keys. Everything is gathered in one
 * OfflineIncomeState first, and Pay applies that record to the game, so what is returned matches
 * what was requested of the game. Calculate changes the game on each call that earns something, so
 * it must run once per offline period.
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
#include "mining/MiningGame.h"
#include "mining/MiningRates.h"
#include "mining/Pickaxe.h"
#include "platform/engine/Log.h"

namespace Brannok {

namespace {

using Helpers::TruncateToInt;

// The shortest text that reads back as the same float ("3600", "12.5").
std::string ShortNumber(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    // to_chars writes no terminating zero, so the end pointer bounds the string.
    return std::string(buffer, end);
}

// Blocks the automatic hits break in t seconds in the cave, hit for hit as the rates have it.
int BlocksMined(MiningGame& game, const MiningRates& rates, float t) {
    const float perMinute = static_cast<float>(game.Pickaxe().GetAutoClickPerMinute());
    // At 30 hits a minute a hit takes 2 s, so 3600 s give 1800 hits; a rate of 0 gives none
    // instead of dividing by zero.
    const int hits = perMinute > 0.0f ? TruncateToInt(t / (60.0f / perMinute)) : 0;
    // With 2.5 hits per block, 1800 hits break 720 blocks.
    return rates.HitsPerBlock() > 0.0 ? TruncateToInt(hits / rates.HitsPerBlock()) : 0;
}

void AddResources(const CaveData& cave, const MiningRates& rates, float m, int blocks,
                  OfflineIncomeState& income) {
    for (std::size_t i = 0; i < cave.BlocksDatas.size(); ++i) {
        const BlockData& block = *cave.BlocksDatas[i].BlockData;
        // Shares run parallel to the cave's block table. Rounding up gives even a rare block one
        // item: 0.5 * 0.01 * 30 = 0.15 becomes 1, so the counts can add up to more than the blocks
        // mined.
        const int count = TruncateToInt(std::ceil(m * rates.Shares()[i] * blocks));
        if (count > 0 && block.ResourceItemData != nullptr) {
            income.Resources.push_back({block.ResourceItemData->Id, count});
        }
    }
}

void AddKeys(MiningGame& game, const MiningRates& rates, float m, int blocks, OfflineIncomeState& income) {
    if (game.RebirthUpgradeLevel("offline_can_drop_key") <= 0) {
        return;
    }
    const int keys = TruncateToInt(m * rates.KeysPerBlock() * blocks);
    // Indexed by the numeric value of the drawn rarity, so this order must match the enum's.
    std::int32_t* counts[] = {&income.CommonKey, &income.RareKey, &income.EpicKey, &income.MythicalKey,
                              &income.LegendaryKey};
    // The number of keys is an average, but each key's rarity is its own draw from the pickaxe.
    for (int i = 0; i < keys; ++i) {
        *counts[static_cast<int>(game.Pickaxe().GetDroppedKey())] += 1;
    }
}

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
    // The counter is written directly and saturates, so a huge total stops at the limit instead of
    // wrapping.
    auto& destroyed = game.State().PlayerState.Stats.BlockDestroyed;
    destroyed = Helpers::SaturatingAdd(destroyed, blocks);
}

} // namespace

float OfflineIncome::IncomeMultiplier(MiningGame& game) {
    // The bonus is in percent: a default of 0.5 with a bonus of 25 gives 0.75.
    return game.GameData().DefaultOfflineIncomeMultiplier +
           game.RebirthUpgradeBonus("offline_income_multiplier") / 100.0f;
}

float OfflineIncome::MaxOfflineTime(MiningGame& game) {
    // A default of 7200 s with a bonus of 30 minutes gives 9000 s.
    return game.GameData().DefaultMaxOfflineTime + game.RebirthUpgradeBonus("max_offline_time") * 60.0f;
}

int OfflineIncome::StorageExperience(MiningGame& game, float offlineTime) {
    // Applies no cap itself, so callers pass time already cut.
    return TruncateToInt(IncomeMultiplier(game) *
                         (game.State().PlayerState.StorageState.ExperiencePerSecond * offlineTime));
}

std::optional<OfflineIncomeState> OfflineIncome::Calculate(MiningGame& game, float offlineTime,
                                                           bool limitMaxOfflineTime) {
    Engine::Log::Info("OfflineTime: " + ShortNumber(offlineTime));
    // Tested before the minimum time, which would otherwise swallow a negative value without the
    // warning.
    if (offlineTime < 0.0f) {
        Engine::Log::Warning("OfflineIncome: the trusted clock is behind the last save; nothing is paid");
        return std::nullopt;
    }
    const PlayerState& player = game.State().PlayerState;
    const CaveData* cave = game.FindCave(player.CurrentCave);
    const CaveState* caveState = game.GetCaveState(player.CurrentCave);
    if (offlineTime <= MIN_OFFLINE_TIME || cave == nullptr || caveState == nullptr || !player.PickaxeState) {
        return std::nullopt;
    }
    const float m = IncomeMultiplier(game);
    const float tMax = MaxOfflineTime(game);
    // The minimum was checked against the uncut time; the outer max keeps a negative cap from
    // giving negative time.
    const float t = limitMaxOfflineTime ? std::max(std::min(offlineTime, tMax), 0.0f) : offlineTime;
    // The automatic hits mine the current cave by the same per-block rules as play: each block's health
    // at the cave's difficulty, the cave and pickaxe experience levels, the money drop's doublings.
    const float speed = game.RebirthUpgradeBonus("offline_pickaxe_speed_multiplier") / 100.0f + 1.0f;
    const MiningRates rates(game, *cave, *caveState, speed);
    OfflineIncomeState income;
    const int blocks = BlocksMined(game, rates, t);
    // Storage experience needs no blocks, so a pickaxe without automatic hits can still earn here.
    income.Experience = Helpers::SaturatingAdd(StorageExperience(game, t),
                                               TruncateToInt(m * rates.ExperiencePerBlock() * blocks));
    income.Minerals = TruncateToInt(m * rates.MoneyPerBlock() * blocks);
    // Leaves before AddKeys, so an empty result draws no random keys.
    if (blocks <= 0 && income.Experience <= 0 && income.Minerals <= 0) {
        return std::nullopt;
    }
    AddResources(*cave, rates, m, blocks, income);
    AddKeys(game, rates, m, blocks, income);
    Pay(game, income, blocks);
    income.OfflineTime = t;
    income.MaxOfflineTime = tMax;
    return income;
}

} // namespace Brannok
