#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {
class Node;
}

namespace Brannok {

class BlockBase;
class BlockFactory;
struct BlockData;

// The objects of one block type in one cave: at most a fixed number exist; a freed object is reset and
// handed out again, and when all are busy the oldest one still on screen is reused.
class BlockPool {
public:
    // A pool whose objects are created under the parent by the factory; both must outlive the pool.
    BlockPool(Engine::Node& blockParent, int maxBlockCount, const BlockFactory& factory);
    // Objects that outlive the pool (their parent owns them) no longer call back into it.
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // An object for the block: a free one reset and activated, else a new one while below the maximum,
    // else the oldest active one reset; null only when none can exist (maximum 0).
    BlockBase* GetBlockTemplate(const BlockData& block);
    // Takes back an object that disabled itself: free again, no longer active.
    void OnBlockDisabled(BlockBase& block);

    // Objects free to hand out.
    int AvailableCount() const { return static_cast<int>(_availableBlocks.size()); }
    // Objects handed out and not yet back, oldest first.
    const std::vector<BlockBase*>& ActiveBlocks() const { return _activeBlocks; }

private:
    Engine::Node& _blockParent;
    int _maxBlockCount;
    const BlockFactory& _factory;
    std::deque<BlockBase*> _availableBlocks;
    std::vector<BlockBase*> _activeBlocks;
    std::vector<std::pair<BlockBase*, std::weak_ptr<const void>>> _createdBlocks; // with their lifetimes
};

} // namespace Brannok
