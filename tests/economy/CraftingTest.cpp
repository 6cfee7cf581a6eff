/*
 * Crafts two recipes from one shared resource and checks that a refused attempt takes nothing,
 * that a recipe works once per run, and that the experience rates of crafted recipes add up.
 */
#include "economy/Crafting.h"

#include <gtest/gtest.h>

#include "economy/EconomyTestGame.h"

namespace Brannok::Testing {
namespace {

TEST(CraftingTest, CraftingConsumesExactlyWhatItNeedsOncePerRun) {
    EconomyTestGame game;
    const ResourceItemData& copper = game.AddResource("R003", 3, 0);
    game.recipes.push_back({"craft_cr001", "CR001", &copper, 50, 2});
    game.recipes.push_back({"craft_cr002", "CR002", &copper, 10, 5});
    Crafting crafting(game);
    // Taken after both recipes are in the vector, since a later push_back could move them and
    // leave this reference dangling.
    const CraftItemData& lantern = game.recipes[0];

    game.AddResourceItem("R003", 49);
    EXPECT_FALSE(crafting.CanCraft(lantern));
    EXPECT_FALSE(crafting.Craft(lantern));
    EXPECT_EQ(game.ResourceCount("R003"), 49);

    // 49 + 21 makes 70 units; the first recipe takes 50 and leaves 20, the second takes 10 and
    // leaves 10.
    game.AddResourceItem("R003", 21);
    EXPECT_TRUE(crafting.Craft(lantern));
    EXPECT_EQ(game.ResourceCount("R003"), 20);
    EXPECT_TRUE(crafting.IsCrafted(lantern));
    EXPECT_FALSE(crafting.Craft(lantern)); // once per run
    EXPECT_EQ(game.ResourceCount("R003"), 20);
    EXPECT_EQ(crafting.CraftedExperiencePerSecond(), 2);
    EXPECT_TRUE(crafting.Craft(game.recipes[1]));
    EXPECT_EQ(crafting.CraftedExperiencePerSecond(), 7);
    EXPECT_EQ(game.ResourceCount("R003"), 10);
    // Two successful crafts give two saves and two rate changes, so the refused attempts triggered
    // neither.
    EXPECT_EQ(game.saves, 2);
    EXPECT_EQ(game.rateChanges, 2);
}

} // namespace
} // namespace Brannok::Testing
