/*
 * Looks up a maker by the block's template name and falls back to a SimpleBlock of nine parts when
 * none was registered.
 */
#include "mining/BlockFactory.h"

#include <utility>

#include "content/BlockData.h"
#include "mining/SimpleBlock.h"
#include "platform/engine/Log.h"

namespace Brannok {

namespace {

// Parts of a block made without a registered kind.
constexpr int SIMPLE_PART_COUNT = 9;

} // namespace

void BlockFactory::Register(const std::string& kind, Maker maker) {
    _makers[kind] = std::move(maker);
}

bool BlockFactory::HasKind(const std::string& kind) const {
    return _makers.find(kind) != _makers.end();
}

std::unique_ptr<BlockBase> BlockFactory::Create(const BlockData& block) const {
    if (auto it = _makers.find(block.BlockTemplate); it != _makers.end()) {
        return it->second(block);
    }
    // emplace reports true only on the first insertion of a name, so a second block of the same
    // kind is drawn without another warning.
    if (_warnedKinds.emplace(block.BlockTemplate, true).second) {
        Engine::Log::Warning("Block kind \"" + block.BlockTemplate + "\" of block " + block.Id +
                             " is not registered; drawing it as a simple block");
    }
    return std::make_unique<SimpleBlock>(block, SIMPLE_PART_COUNT);
}

} // namespace Brannok
