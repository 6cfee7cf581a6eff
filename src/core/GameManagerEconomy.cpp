/*
 * Connects GameManager to the economy code: shop updates go through a short-lived
 * GameManagerEconomyGame built around this manager, recycling and geode events pass to
 * TaskProgress hooks if these are set, and crafted experience per second is worked out anew from
 * the crafted item ids on each call.
 */
#include <string>

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "economy/Crafting.h"
#include "economy/GameManagerEconomyGame.h"
#include "economy/GameShop.h"

namespace Brannok {

void GameManager::UpdateGameShop(int updateTime) {
    GameManagerEconomyGame game(*this);
    GameShop(game).UpdateGameShop(updateTime);
}

void GameManager::OnRecycleResourceItem(const std::string& resourceId, int count) {
    if (TaskProgress.OnRecycleResourceItem) {
        TaskProgress.OnRecycleResourceItem(resourceId, count);
    }
}

void GameManager::OnGeodeBroken(const std::string& id) {
    if (TaskProgress.OnGeodeBroken) {
        TaskProgress.OnGeodeBroken(id);
    }
}

int GameManager::GetCraftedExperiencePerSecond() const {
    return Crafting::CraftedExperiencePerSecond(Content().Scene().CraftItems,
                                                _gameState->PlayerState.CraftedItemsIds);
}

} // namespace Brannok
