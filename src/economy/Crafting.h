#pragma once

#include <string>
#include <vector>

namespace Brannok {

class EconomyGame;
struct CraftItemData;

// The crafting rules: a recipe turns CountToCraft units of one resource into an object that pays its
// experience per second for the rest of the run, on top of the storage's rate (the game manager's
// payout adds it). Each recipe is crafted once per run; a rebirth clears the crafted list.
class Crafting {
public:
    // Works on the game's resources and crafted list; the game must outlive this.
    explicit Crafting(EconomyGame& game);

    // The recipes, in panel order.
    const std::vector<CraftItemData>& Recipes() const;
    // The player's units of the recipe's resource.
    int ResourceCount(const CraftItemData& recipe) const;
    // True once the recipe is in PlayerState.CraftedItemsIds.
    bool IsCrafted(const CraftItemData& recipe) const;
    // True while the recipe is not crafted yet and the player has the resource units it needs.
    bool CanCraft(const CraftItemData& recipe) const;
    // Takes exactly CountToCraft units, records the recipe, notifies the rate change and saves; false
    // (nothing changes) when CanCraft is false.
    bool Craft(const CraftItemData& recipe);
    // Experience per second the crafted objects pay.
    int CraftedExperiencePerSecond() const;
    // Experience per second the listed crafted recipes pay (unknown ids pay nothing).
    static int CraftedExperiencePerSecond(const std::vector<CraftItemData>& recipes,
                                          const std::vector<std::string>& craftedIds);

private:
    EconomyGame& _game;
};

} // namespace Brannok
