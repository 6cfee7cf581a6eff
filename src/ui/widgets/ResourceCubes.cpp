/*
 * Finds a resource's colour by scanning the block list in order, so an earlier block wins over
 * later ones with the same resource.
 */
#include "ui/widgets/ResourceCubes.h"

#include "content/BlockData.h"
#include "content/ResourceItemData.h"
#include "core/GameManager.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

Engine::Color ResourceCubes::ColorOf(const GameManager& gameManager, const std::string& resourceId) {
    for (const BlockData& block : gameManager.BlockDatas()) {
        // A block may have no resource item.
        if (block.ResourceItemData != nullptr && block.ResourceItemData->Id == resourceId) {
            return block.BreakBlockParticleColor;
        }
    }
    return UIArt::GOLD;
}

} // namespace Brannok::UI
