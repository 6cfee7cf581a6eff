#pragma once

#include <string>

#include "content/EnumNames.h"
#include "platform/engine/Math.h"

namespace Brannok {

struct ResourceItemData;

// Which set of hit sounds a block plays when struck.
enum class BlockSurface : int { Stone = 0, Glass = 1, Sand = 2, Grass = 3, Water = 4 };

// Names of the block surfaces, as content writes them.
template <> struct EnumNames<BlockSurface> {
    static constexpr std::array<std::string_view, 5> names = {"Stone", "Glass", "Sand", "Grass", "Water"};
};

// One block type: its health, experience, hit sounds, resource drop and looks.
struct BlockData {
    // Unique block id; destroy-blocks tasks name blocks by it, localisation by "Blocks/" + Id.
    std::string Id;
    // Base health; the starting health in a cave is Health x the cave's difficulty multiplier.
    float Health = 1;
    // Base experience given when the block is destroyed, before multipliers.
    int ExperienceCount = 0;
    // Name of the picture the art generator draws for the block.
    std::string Sprite;
    // Colour of the cubes that fly off when the block breaks.
    Engine::Color BreakBlockParticleColor;
    // Hit-sound set.
    BlockSurface Surface = BlockSurface::Stone;
    // Resource added (one unit) when the block is destroyed; none means no resource.
    const Brannok::ResourceItemData* ResourceItemData = nullptr;
    // Name of the block kind of its on-screen object ("FragmentBlock", ...); empty means no object.
    std::string BlockTemplate;
};

} // namespace Brannok
