/*
 * Checks the experience paid per second of advanced time: the storage rate loses its fraction each
 * second, then the rates of known crafted objects are added.
 */
#include <gtest/gtest.h>

#include "core/GameManagerHarness.h"

namespace Brannok::Testing {
namespace {

TEST(GameManagerEconomyTest, TheStoragePaysTheWholeRateEverySecondPlusTheCraftedObjects) {
    GameManagerHarness h;
    GameManager& manager = h.Start();
    PlayerState& player = manager.GameState().PlayerState;
    player.StorageState.ExperiencePerSecond = 0.9f;
    h.runtime.Advance(3.0);
    EXPECT_EQ(player.Experience, 0); // a rate below 1 pays nothing
    player.StorageState.ExperiencePerSecond = 2.7f;
    h.runtime.Advance(3.0);
    EXPECT_EQ(player.Experience, 6);
    player.CraftedItemsIds = {"CR001", "CR002", "UNKNOWN"}; // 1 + 2 exp/s in the content
    h.runtime.Advance(2.0);
    // The unknown id adds nothing: 2 + 1 + 2 = 5 a second.
    EXPECT_EQ(player.Experience, 6 + 2 * (2 + 3));
}

} // namespace
} // namespace Brannok::Testing
