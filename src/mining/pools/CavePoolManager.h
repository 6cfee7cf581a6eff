#pragma once

#include <map>
#include <memory>
#include <string>

#include "mining/pools/CavePool.h"

namespace Brannok {

// Block objects kept per cave and per block type, so at most `maxBlockCount` objects exist for each
// block type of each cave and none is created per destroyed block.
class CavePoolManager {
public:
    // A manager creating objects under the parent with the factory; both must outlive it.
    CavePoolManager(Engine::Node& blockParent, int maxBlockCount, const BlockFactory& factory);

    // An object for the block in the cave (pools created on first use); null when none can exist.
    BlockBase* GetBlockData(const std::string& caveId, const BlockData& block);
    // The pool of a cave; null before the cave was first asked for.
    CavePool* FindCavePool(const std::string& caveId) const;

private:
    Engine::Node& _blockParent;
    int _maxBlockCount;
    const BlockFactory& _factory;
    std::map<std::string, std::unique_ptr<CavePool>, std::less<>> _cavePools;
};

} // namespace Brannok
