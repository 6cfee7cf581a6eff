/*
 * Draws the whole burst first and only then pays it, so the returned list and the resources added
 * come from the same picks.
 */
#include "progression/BonusBox.h"

#include "content/BlockData.h"
#include "content/CaveData.h"
#include "content/GameContent.h"
#include "content/ResourceItemData.h"
#include "core/GameState.h"
#include "platform/engine/Random.h"
#include "progression/ProgressionGame.h"

namespace Brannok {

std::vector<const BlockData*> BonusBox::Collect(ProgressionGame& game, int minResourceCount,
                                                int maxResourceCount) {
    std::vector<const BlockData*> picked;
    const CaveData* cave = game.Content().FindCave(game.State().PlayerState.CurrentCave);
    if (cave == nullptr || cave->BlocksDatas.empty()) {
        return picked;
    }
    Engine::Random& random = game.Random();
    // The bound is drawn anew on each pass: with 2 to 4, two picks stop on a draw of 2 and go on
    // with 3 or 4, while four picks stop on any draw.
    while (static_cast<int>(picked.size()) < random.Range(minResourceCount, maxResourceCount + 1)) {
        const auto index =
            static_cast<std::size_t>(random.Range(0, static_cast<int>(cave->BlocksDatas.size())));
        picked.push_back(cave->BlocksDatas[index].BlockData);
    }
    game.RunAtomically([&] {
        for (const BlockData* block : picked) {
            // A block without a resource stays in the returned list but pays nothing.
            if (block->ResourceItemData != nullptr) {
                game.AddResourceItem(block->ResourceItemData->Id, 1);
            }
        }
        game.LogProductEvent("collect_bonus_box", {});
    });
    return picked;
}

} // namespace Brannok
