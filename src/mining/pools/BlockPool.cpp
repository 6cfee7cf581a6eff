/*
 * Hands out block objects from a fixed budget, preferring a free one, then a new one, then the
 * oldest in use. Objects move between the free queue and the active list. The callback set at
 * creation brings an object back when it disables itself.
 */
#include "mining/pools/BlockPool.h"

#include <algorithm>

#include "mining/BlockBase.h"
#include "mining/BlockFactory.h"

namespace Brannok {

BlockPool::BlockPool(Engine::Node& blockParent, int maxBlockCount, const BlockFactory& factory)
    : _blockParent(blockParent), _maxBlockCount(maxBlockCount), _factory(factory) {}

BlockPool::~BlockPool() {
    for (auto& [block, lifetime] : _createdBlocks) {
        // The parent may already have deleted the object, so the stored pointer is used only while
        // its lifetime token is alive.
        if (!lifetime.expired()) {
            block->Init({});
        }
    }
}

BlockBase* BlockPool::GetBlockTemplate(const BlockData& block) {
    BlockBase* taken = nullptr;
    if (!_availableBlocks.empty()) {
        taken = _availableBlocks.front();
        _availableBlocks.pop_front();
        taken->ResetObject();
        taken->SetActive(true);
    } else if (AvailableCount() + static_cast<int>(_activeBlocks.size()) < _maxBlockCount) {
        auto created = _factory.Create(block);
        taken = created.get();
        _blockParent.AddChild(std::move(created));
        taken->Init([this](BlockBase& disabled) { OnBlockDisabled(disabled); });
        _createdBlocks.emplace_back(taken, taken->Lifetime());
    } else if (!_activeBlocks.empty()) {
        // The front is the oldest because objects are added at the back; this one is still active,
        // so it is reset without SetActive.
        taken = _activeBlocks.front();
        taken->ResetObject();
        _activeBlocks.erase(_activeBlocks.begin());
    } else {
        return nullptr;
    }
    taken->SetShownBlock(&block);
    _activeBlocks.push_back(taken);
    return taken;
}

void BlockPool::OnBlockDisabled(BlockBase& block) {
    _availableBlocks.push_back(&block);
    std::erase(_activeBlocks, &block);
}

} // namespace Brannok
