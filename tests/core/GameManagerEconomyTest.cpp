#include <gtest/gtest.h>

#include "core/GameManagerHarness.h"

namespace Brannok::Testing {
namespace {

TEST(GameManagerEconomyTest, TheStorageCarriesTheFractionsOfItsRateAndAddsTheCraftedObjects) {
    GameManagerHarness h;
    GameManager& manager = h.Start();
    PlayerState& player = manager.GameState().PlayerState;
    player.StorageState.ExperiencePerSecond = 0.5f;
    h.runtime.Advance(4.0);
    EXPECT_EQ(player.Experience, 2); // half a point a second: one every other second
    player.StorageState.ExperiencePerSecond = 2.5f;
    h.runtime.Advance(2.0);
    EXPECT_EQ(player.Experience, 2 + 5);                    // 2, then 3 with the half carried over
    player.CraftedItemsIds = {"CR001", "CR002", "UNKNOWN"}; // 1 + 2 exp/s in the content
    h.runtime.Advance(2.0);
    EXPECT_EQ(player.Experience, 7 + 5 + 2 * 3);
}

} // namespace
} // namespace Brannok::Testing
