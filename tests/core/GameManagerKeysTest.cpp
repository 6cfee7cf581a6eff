/*
 * Checks the edges of the key counters: adding zero is silent, and a sum past the int range holds
 * at its top.
 */
#include <limits>

#include <gtest/gtest.h>

#include "core/GameManagerHarness.h"

namespace Brannok {
namespace {

using Testing::GameManagerHarness;

TEST(GameManagerKeysTest, AddKeyOfZeroRaisesNothingAndCountsNeverWrap) {
    GameManagerHarness harness;
    GameManager& game = harness.Start();
    int raised = 0;
    auto sub = game.onKeyChanged.Subscribe([&] { ++raised; });
    game.AddKey(RarityType::Rare, 0);
    EXPECT_EQ(raised, 0);
    game.AddKey(RarityType::Rare, std::numeric_limits<int>::max());
    game.AddKey(RarityType::Rare, 5);
    EXPECT_EQ(game.GetPlayerKeyCount(RarityType::Rare), std::numeric_limits<int>::max());
    EXPECT_EQ(game.GetPlayerKeyCount(static_cast<RarityType>(9)), 0);
    // The second addition raises too, although the count was already at its top.
    EXPECT_EQ(raised, 2);
}

} // namespace
} // namespace Brannok
