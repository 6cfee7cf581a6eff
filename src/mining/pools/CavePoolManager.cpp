/*
 * Adds the cave level above CavePool, so the maximum applies to each cave and block type apart:
 * with a maximum of 3, one block type in two caves can have 6 objects.
 */
#include "mining/pools/CavePoolManager.h"

namespace Brannok {

CavePoolManager::CavePoolManager(Engine::Node& blockParent, int maxBlockCount, const BlockFactory& factory)
    : _blockParent(blockParent), _maxBlockCount(maxBlockCount), _factory(factory) {}

BlockBase* CavePoolManager::GetBlockData(const std::string& caveId, const BlockData& block) {
    auto& pool = _cavePools[caveId];
    if (!pool) {
        // Every cave gets the same parent, so the objects of all caves are created under one node.
        pool = std::make_unique<CavePool>(_blockParent, _maxBlockCount, _factory);
    }
    return pool->GetBlockTemplate(block);
}

CavePool* CavePoolManager::FindCavePool(const std::string& caveId) const {
    auto it = _cavePools.find(caveId);
    return it == _cavePools.end() ? nullptr : it->second.get();
}

} // namespace Brannok
