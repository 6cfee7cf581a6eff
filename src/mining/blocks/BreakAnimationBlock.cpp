/*
 * Builds a block that shows damage as crack overlays and keeps its shards for the end. The current
 * index, which counts broken shards in PartBlock, counts shown crack stages in this class. At 0
 * all shards are thrown together, and the inherited Update moves them from then on.
 */
#include "mining/blocks/BreakAnimationBlock.h"

#include <string>

#include "platform/engine/Image.h"

namespace Brannok {

namespace {

PartBlockKind CrackingKind() {
    PartBlockKind kind;
    kind.name = BreakAnimationBlock::KIND;
    kind.first = PartEffect::PhysicsLaunch;
    kind.second = PartEffect::PhysicsLaunch;
    kind.partCount = BreakAnimationBlock::FRAGMENTS;
    kind.disableDelay = BreakAnimationBlock::DISABLE_DELAY;
    return kind;
}

} // namespace

// The base constructor has already added the shards, so the cracks become later children and are
// drawn above them.
BreakAnimationBlock::BreakAnimationBlock(const BlockData& block) : PartBlock(block, CrackingKind()) {
    const auto stages = BlockArt::Cracks(block, CRACK_STAGES);
    for (std::size_t i = 0; i < stages->size(); ++i) {
        auto& crack = Add<Engine::Image>("Crack" + std::to_string(i));
        crack.SetSprite((*stages)[i]);
        crack.Size = {BlockArt::BLOCK_SIDE, BlockArt::BLOCK_SIDE};
        crack.SetRaycastTarget(false);
        crack.SetActive(false);
        _cracks.push_back(&crack);
    }
}

void BreakAnimationBlock::SetDestroy(float value, bool explosion) {
    if (IsDestroyed()) {
        return;
    }
    const int stages = static_cast<int>(_cracks.size());
    // With 4 stages, a value of 0.6 gives 4 - ceil(2.4) = 1 visible stage. The index only moves
    // forward, so a higher value later hides nothing.
    const int visible = BrokenPartsAt(stages, value);
    while (CurrentIndex() < visible) {
        _cracks[CurrentIndex()]->SetActive(true);
        AdvanceIndex();
    }
    if (value > 0.0f) {
        return;
    }
    for (Engine::Image* crack : _cracks) {
        crack->SetActive(false);
    }
    for (int i = 0; i < static_cast<int>(Parts().size()); ++i) {
        PlayEffect(i, PartEffect::PhysicsLaunch, explosion);
        Parts()[i]->SetAsLastSibling();
    }
    MarkDestroyed(DISABLE_DELAY);
}

void BreakAnimationBlock::ResetVisual() {
    KillTweens();
    for (Engine::Image* crack : _cracks) {
        crack->SetActive(false);
    }
    // Starts at 0 and not at the current index as the base does, because that index counts cracks.
    for (int i = 0; i < static_cast<int>(Parts().size()); ++i) {
        RestPart(i);
    }
}

} // namespace Brannok
