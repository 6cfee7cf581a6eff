/*
 * Implements crafting on the state held by the game object, keeping no data of its own. Craft
 * relies on CanCraft for every precondition, then takes the resource, records the recipe id,
 * announces the new rate and saves. The rate is computed afresh from the recipes and recorded ids
 * on each call.
 */
#include "economy/Crafting.h"

#include <algorithm>

#include "content/CraftItemData.h"
#include "content/ResourceItemData.h"
#include "core/GameState.h"
#include "economy/EconomyGame.h"
#include "economy/EconomyMath.h"

namespace Brannok {

Crafting::Crafting(EconomyGame& game) : _game(game) {}

const std::vector<CraftItemData>& Crafting::Recipes() const {
    return _game.CraftItems();
}

int Crafting::ResourceCount(const CraftItemData& recipe) const {
    if (recipe.ResourceToCraft == nullptr) {
        return 0;
    }
    const auto& stacks = _game.State().PlayerState.ResourceItems;
    const auto stack = std::find_if(stacks.begin(), stacks.end(), [&](const ResourceItemState& s) {
        return s.Id == recipe.ResourceToCraft->Id;
    });
    // A missing stack and a negative one both count as 0.
    return stack == stacks.end() ? 0 : std::max(0, stack->Count.Value());
}

bool Crafting::IsCrafted(const CraftItemData& recipe) const {
    const auto& crafted = _game.State().PlayerState.CraftedItemsIds;
    return std::find(crafted.begin(), crafted.end(), recipe.Id) != crafted.end();
}

bool Crafting::CanCraft(const CraftItemData& recipe) const {
    // The count must be positive because Craft negates it: a negative count would add resources
    // instead of taking them.
    return recipe.ResourceToCraft != nullptr && recipe.CountToCraft > 0 && !IsCrafted(recipe) &&
           ResourceCount(recipe) >= recipe.CountToCraft;
}

bool Crafting::Craft(const CraftItemData& recipe) {
    if (!CanCraft(recipe)) {
        return false;
    }
    _game.AddResourceItem(recipe.ResourceToCraft->Id, -recipe.CountToCraft);
    // Recorded before the rate notice, so anything that recomputes the rate in response already
    // finds this recipe; saving last includes both changes.
    _game.State().PlayerState.CraftedItemsIds.push_back(recipe.Id);
    _game.ExperiencePerSecondChanged();
    _game.SaveGame();
    return true;
}

int Crafting::CraftedExperiencePerSecond() const {
    return CraftedExperiencePerSecond(Recipes(), _game.State().PlayerState.CraftedItemsIds);
}

int Crafting::CraftedExperiencePerSecond(const std::vector<CraftItemData>& recipes,
                                         const std::vector<std::string>& craftedIds) {
    int total = 0;
    // Walking the recipes rather than the ids means an id listed twice pays once. Negative rates
    // count as 0, so crafted recipes of 5 and -3 total 5.
    for (const CraftItemData& recipe : recipes) {
        if (std::find(craftedIds.begin(), craftedIds.end(), recipe.Id) != craftedIds.end()) {
            total = EconomyMath::Add(total, std::max(0, recipe.ExperiencePerSecond));
        }
    }
    return total;
}

} // namespace Brannok
