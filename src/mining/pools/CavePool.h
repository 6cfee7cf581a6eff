#pragma once

#include <map>
#include <memory>
#include <string>

#include "mining/pools/BlockPool.h"

namespace Brannok {

// The block pools of one cave, one per block id.
class CavePool {
public:
    // A cave pool whose block pools share the parent, maximum and factory.
    CavePool(Engine::Node& blockParent, int maxBlockCount, const BlockFactory& factory);

    // An object for the block from the block's own pool (created on first use).
    BlockBase* GetBlockTemplate(const BlockData& block);
    // The pool of a block id; null before the block was first asked for.
    BlockPool* FindBlockPool(const std::string& blockId) const;

private:
    Engine::Node& _blockParent;
    int _maxBlockCount;
    const BlockFactory& _factory;
    std::map<std::string, std::unique_ptr<BlockPool>, std::less<>> _blockPools;
};

} // namespace Brannok
