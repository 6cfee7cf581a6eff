#include "ui/widgets/ResourceCubes.h"

#include "content/BlockData.h"
#include "content/ResourceItemData.h"
#include "core/GameManager.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

Engine::SpritePtr ResourceCubes::Cube(Engine::Color color) {
    return UIArt::RoundedRect(24, 24, 4, color, {color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1});
}

Engine::SpritePtr ResourceCubes::ForResource(const GameManager& gameManager, const std::string& resourceId) {
    for (const BlockData& block : gameManager.BlockDatas()) {
        if (block.ResourceItemData != nullptr && block.ResourceItemData->Id == resourceId) {
            return Cube(block.BreakBlockParticleColor);
        }
    }
    return Cube(UIArt::GOLD);
}

} // namespace Brannok::UI
