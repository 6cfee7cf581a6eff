/*
 * Holds the table of shard kinds and turns it into creators on the block factory. Each row is data
 * for the same PartBlock class, so a new shard kind needs a row in the table and no class of its
 * own. The cracking kind behaves differently, so it is registered apart from the table.
 */
#include "mining/blocks/BlockKinds.h"

#include <memory>

#include "mining/BlockFactory.h"
#include "mining/blocks/BreakAnimationBlock.h"
#include "mining/blocks/PartBlock.h"

namespace Brannok {

namespace {

using E = PartEffect;

// name, first group, second group, share before the second group, parts, disable delay, bring forward
const std::vector<PartBlockKind> KINDS = {
    {"BloodySlimeBlock", E::Sink, E::FadeGrow, 0.6f, 12, 1.3f, true},
    {"DragonScalesBlock", E::Rise, E::Rise, 1.0f, 12, 1.4f, false},
    {"FragmentBlock", E::PhysicsLaunch, E::PhysicsLaunch, 1.0f, 12, 2.0f, false},
    {"OldStoneBlock", E::PhysicsLaunch, E::ShakeOut, 0.6f, 12, 2.0f, true},
    {"SandBlock", E::ShakeOut, E::ShakeOut, 1.0f, 16, 0.6f, true},
    {"ShadowOreBlock", E::FadeShrink, E::FadeGrow, 0.6f, 12, 0.6f, true},
    {"SnowIceBlock", E::FadeShrink, E::ShakeOut, 0.6f, 12, 0.6f, true},
    {"ToxicGrassBlock", E::PhysicsDrop, E::FadeGrow, 0.6f, 12, 2.0f, true},
    {"ToxicMoldBlock", E::Fade, E::FadeGrow, 0.6f, 12, 0.6f, true},
};

} // namespace

const std::vector<PartBlockKind>& BlockKinds::Table() {
    return KINDS;
}

// Matches the name exactly, case included; the result points into the table, so callers do not own
// it.
const PartBlockKind* BlockKinds::Find(std::string_view name) {
    for (const PartBlockKind& kind : KINDS) {
        if (kind.name == name) {
            return &kind;
        }
    }
    return nullptr;
}

void BlockKinds::RegisterAll(BlockFactory& factory) {
    for (const PartBlockKind& kind : KINDS) {
        // The creator keeps a reference to the row, which works because KINDS lives until the
        // program ends; a row of a local copy would dangle.
        factory.Register(kind.name, [&kind](const BlockData& block) -> std::unique_ptr<BlockBase> {
            return std::make_unique<PartBlock>(block, kind);
        });
    }
    factory.Register(BreakAnimationBlock::KIND, [](const BlockData& block) -> std::unique_ptr<BlockBase> {
        return std::make_unique<BreakAnimationBlock>(block);
    });
}

} // namespace Brannok
