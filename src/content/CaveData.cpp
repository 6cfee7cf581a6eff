/*
 * Answers spawn and cost questions about one cave. NormalizeSpawnSlices runs once at load and
 * closes the gaps between slices; the draw methods then pick a block by slice, and the averages
 * weight each block by its slice's width. Every entry must hold a block, as the averages and the
 * richest-block search read it without a check.
 */
#include "content/CaveData.h"

#include "content/BlockData.h"
#include "platform/engine/Random.h"

namespace Brannok {

namespace {

// The share of all blocks an entry's slice takes, computed in single precision.
float Share(const BlockDataPercentage& entry) {
    // A slice from 20 to 50 gives 0.3.
    return (entry.SpawnPercentage.y - entry.SpawnPercentage.x) / 100.0f;
}

} // namespace

const CaveLevelData& CaveData::GetLevelData(int caveLevel) const {
    // Throws std::out_of_range for level 0 and for levels above MaxLevel.
    return CaveLevels.at(caveLevel - 1);
}

float CaveData::GetExperienceMultiplier(int caveLevel) const {
    return BlockExperienceMultiplierPerLevel * static_cast<float>(caveLevel - 1) + 1.0f;
}

const BlockData* CaveData::GetRandomBlockData(Engine::Random& random) const {
    if (BlocksDatas.empty()) {
        return nullptr;
    }
    return GetBlockDataAt(random.Range(0.0f, 100.0f));
}

const BlockData* CaveData::GetBlockDataAt(float draw) const {
    for (const auto& entry : BlocksDatas) {
        // A draw on a shared bound goes to the later block, and a draw of exactly 100 matches
        // none.
        if (entry.SpawnPercentage.x <= draw && draw < entry.SpawnPercentage.y) {
            return entry.BlockData;
        }
    }
    return nullptr;
}

const BlockData* CaveData::GetRichestExperienceBlockData() const {
    const BlockData* richest = nullptr;
    for (const auto& entry : BlocksDatas) {
        if (!richest || entry.BlockData->ExperienceCount > richest->ExperienceCount) {
            richest = entry.BlockData;
        }
    }
    return richest;
}

double CaveData::GetAveragePricePerBlock(int caveLevel) const {
    double sum = 0;
    for (const auto& entry : BlocksDatas) {
        sum += static_cast<double>(entry.BlockData->ExperienceCount) * static_cast<double>(Share(entry));
    }
    return sum * static_cast<double>(GetExperienceMultiplier(caveLevel));
}

double CaveData::GetAverageHealthPerBlock() const {
    double sum = 0;
    for (const auto& entry : BlocksDatas) {
        sum += static_cast<double>(entry.BlockData->Health) * static_cast<double>(Share(entry));
    }
    return sum;
}

void CaveData::NormalizeSpawnSlices() {
    if (BlocksDatas.empty()) {
        return;
    }
    BlocksDatas.front().SetMinChance(0);
    float prev = BlocksDatas.front().SpawnPercentage.y;
    const std::size_t last = BlocksDatas.size() - 1;
    for (std::size_t i = 1; i < BlocksDatas.size(); ++i) {
        auto& entry = BlocksDatas[i];
        entry.SetMinChance(prev);
        if (i == last) {
            entry.SetMaxChance(100);
        } else if (prev > entry.SpawnPercentage.y) {
            // Authored ends 40, 30, 100 become [0, 40), [40, 40), [40, 100), so the second block
            // gets no draws.
            entry.SetMaxChance(prev);
        }
        prev = entry.SpawnPercentage.y;
    }
}

} // namespace Brannok
