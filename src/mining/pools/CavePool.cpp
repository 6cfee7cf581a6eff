/*
 * Routes each request to the pool of the block's id, so a busy block type never takes objects from
 * another type.
 */
#include "mining/pools/CavePool.h"

#include "content/BlockData.h"

namespace Brannok {

CavePool::CavePool(Engine::Node& blockParent, int maxBlockCount, const BlockFactory& factory)
    : _blockParent(blockParent), _maxBlockCount(maxBlockCount), _factory(factory) {}

BlockBase* CavePool::GetBlockTemplate(const BlockData& block) {
    // For a new id, operator[] adds a null entry, which the test below then fills.
    auto& pool = _blockPools[block.Id];
    if (!pool) {
        pool = std::make_unique<BlockPool>(_blockParent, _maxBlockCount, _factory);
    }
    return pool->GetBlockTemplate(block);
}

BlockPool* CavePool::FindBlockPool(const std::string& blockId) const {
    auto it = _blockPools.find(blockId);
    return it == _blockPools.end() ? nullptr : it->second.get();
}

} // namespace Brannok
