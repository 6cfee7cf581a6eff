#pragma once

#include <string>
#include <vector>

#include "content/BlockDataPercentage.h"
#include "content/CaveLevelData.h"

namespace Engine {
class Random;
}

namespace Brannok {

struct BlockData;
struct GeodeItemData;

// One cave: its blocks and how often each spawns, the cost of each of its levels and its geode.
struct CaveData {
    // Unique cave id ("C001" ...); localisation "CaveSelection/Cave/" + Id.
    std::string Id;
    // Name of the cave picture the art generator draws for the cave list.
    std::string Icon;
    // The cave's blocks with their spawn slices, normalised at load (see NormalizeSpawnSlices).
    std::vector<BlockDataPercentage> BlocksDatas;
    // One record per cave level; the cave's maximum level is their count.
    std::vector<CaveLevelData> CaveLevels;
    // The geode that blocks of this cave can drop.
    const GeodeItemData* Geode = nullptr;
    // Growth of block experience per cave level above 1.
    float BlockExperienceMultiplierPerLevel = 0;
    // Minerals of one money drop in this cave as a multiple of the base drop, and the scale of the
    // minerals chests, gifts, geodes and tasks pay while it is the current cave.
    float BlockMineralsMultiplier = 1;

    // The number of cave levels.
    int MaxLevel() const { return static_cast<int>(CaveLevels.size()); }
    // The cost of raising the cave from caveLevel (1..MaxLevel) to the next level.
    const CaveLevelData& GetLevelData(int caveLevel) const;
    // BlockExperienceMultiplierPerLevel x (caveLevel - 1) + 1, in single precision.
    float GetExperienceMultiplier(int caveLevel) const;
    // The block whose slice holds a draw from 0 to 100; nothing when no slice holds it.
    const BlockData* GetRandomBlockData(Engine::Random& random) const;
    // The block of the first entry whose slice [x, y) holds the draw; nothing when none does.
    const BlockData* GetBlockDataAt(float draw) const;
    // The block with the highest experience, the earliest among equals; nothing for an empty list.
    const BlockData* GetRichestExperienceBlockData() const;
    // The spawn-weighted average experience of one block at a cave level.
    double GetAveragePricePerBlock(int caveLevel) const;
    // The spawn-weighted average base health of one block.
    double GetAverageHealthPerBlock() const;
    // Makes the slices tile 0-100 in list order: the first starts at 0, each later one starts where
    // the previous ends (empty when authored below that), the last ends at 100; a single entry keeps
    // its authored end.
    void NormalizeSpawnSlices();
};

} // namespace Brannok
