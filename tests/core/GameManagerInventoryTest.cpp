/*
 * Drives item stacks, resource entries, timed boosters and usable items through the manager and
 * reads the result straight from the player state. The fixture starts a game on the harness and
 * hands the tests references into its live state, so a change made by either side is seen by the
 * other. Subscribed lambdas record the notifications, which lets a test tell a refused or ignored
 * call from one that took effect. The load test at the end runs two games in turn on one folder,
 * to follow boosters through a save and a load.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManagerHarness.h"
#include "mining/CaveController.h"

namespace Brannok {
namespace {

using Testing::GameManagerHarness;

constexpr const char* MONEY_BOOSTER = "I006";      // money x2, 600 s
constexpr const char* EXPERIENCE_BOOSTER = "I007"; // experience x2, 600 s
constexpr const char* DYNAMITE = "I002";
constexpr const char* HAMMER = "I005";

class GameManagerInventoryTest : public ::testing::Test {
protected:
    GameManagerInventoryTest() : game(harness.Start()), player(game.GameState().PlayerState) {
        // The tests address stacks and boosters by index, so both lists must start empty.
        player.Items.clear();
        player.BoosterStates.clear();
    }

    // Sums over the whole list, because one id can have several stacks that differ in custom
    // value; an id without a stack gives 0.
    int CountOf(const std::string& id) const {
        int count = 0;
        for (const ItemState& stack : player.Items) {
            count += stack.Id == id ? stack.Count.Value() : 0;
        }
        return count;
    }

    // The order of these members matters: the constructor takes game from harness and player from
    // game, and members are initialized as declared.
    GameManagerHarness harness;
    GameManager& game;
    PlayerState& player;
};

TEST_F(GameManagerInventoryTest, AddItemKeepsStacksApartByCustomValue) {
    std::vector<std::string> added;
    auto sub = game.onItemAdded.Subscribe([&](const ItemState& s) { added.push_back(s.CustomValue); });
    game.AddItem(HAMMER, 1, "70%");
    game.AddItem(HAMMER, 2, "70%");
    game.AddItem(HAMMER, 1, "80%");
    ItemState& last = game.AddItem(HAMMER, 4, "");
    ASSERT_EQ(player.Items.size(), 3u);
    // The two "70%" calls share a stack: 1 + 2 = 3. The empty custom value is a key of its own and
    // gets the third stack.
    EXPECT_EQ(player.Items[0].Count.Value(), 3);
    EXPECT_EQ(player.Items[1].CustomValue, "80%");
    EXPECT_EQ(player.Items[1].Count.Value(), 1);
    // Comparing addresses shows that the returned reference is the stack in the list, not a copy.
    EXPECT_EQ(&last, &player.Items[2]);
    EXPECT_EQ(last.Count.Value(), 4);
    // One notification per call, also when the item joins a stack that exists.
    EXPECT_EQ(added, (std::vector<std::string>{"70%", "70%", "80%", ""}));
}

TEST_F(GameManagerInventoryTest, AddResourceItemToZeroKeepsTheEntry) {
    player.ResourceItems.clear();
    int raised = 0;
    auto sub = game.onResourceItemAdded.Subscribe([&](const ResourceItemState&) { ++raised; });
    game.AddResourceItem("R001", 3);
    game.AddResourceItem("R001", -3);
    game.AddResourceItem("R002", 5);
    ASSERT_EQ(player.ResourceItems.size(), 2u);
    EXPECT_EQ(player.ResourceItems[0].Id, "R001");
    // 3 - 3 leaves an entry with count 0, unlike an emptied item stack, so R002 stays at index 1.
    EXPECT_EQ(player.ResourceItems[0].Count.Value(), 0);
    EXPECT_EQ(player.ResourceItems[1].Count.Value(), 5);
    EXPECT_EQ(raised, 3);
}

TEST_F(GameManagerInventoryTest, RemoveItemDropsEmptiedStacksAndIgnoresUnknownIds) {
    game.AddItem(DYNAMITE, 3, "");
    game.AddItem(HAMMER, 2, "60%");
    game.AddItem(HAMMER, 5, "90%");
    game.RemoveItemFromInventory(DYNAMITE, 1);
    EXPECT_EQ(CountOf(DYNAMITE), 2);
    game.RemoveItemFromInventory("no_such_item", 1);
    EXPECT_EQ(player.Items.size(), 3u);
    // Stacks of one id are drawn in list order, stopping at the first one emptied.
    game.RemoveItemFromInventory(HAMMER, 2);
    ASSERT_EQ(player.Items.size(), 2u);
    EXPECT_EQ(player.Items[1].CustomValue, "90%");
    EXPECT_EQ(player.Items[1].Count.Value(), 5);
    // Asking for 7 when 2 are left empties the stack and takes nothing from the hammers.
    game.RemoveItemFromInventory(DYNAMITE, 7);
    EXPECT_EQ(CountOf(DYNAMITE), 0);
    EXPECT_EQ(player.Items.size(), 1u);
}

TEST_F(GameManagerInventoryTest, BoosterOfTheSameQuantityIsRefusedButCounted) {
    int changes = 0;
    std::vector<int> checked;
    auto boosters = game.onActiveBoostersChanged.Subscribe([&] { ++changes; });
    auto achievement = game.onUseBoostersCountChanged.Subscribe([&](int count) { checked.push_back(count); });
    game.AddItem(MONEY_BOOSTER, 2, "");
    game.AddItem(EXPERIENCE_BOOSTER, 1, "");

    game.UseItem(player.Items[0]);
    ASSERT_EQ(player.BoosterStates.size(), 1u);
    EXPECT_EQ(player.BoosterStates[0].Id, MONEY_BOOSTER);
    EXPECT_EQ(player.BoosterStates[0].ActiveTimestamp.Value(), GameManagerHarness::NOW);

    // The refused booster stays in its stack, so the count holds at 1 while the use statistic
    // still goes from 1 to 2.
    game.UseItem(player.Items[0]);
    EXPECT_EQ(CountOf(MONEY_BOOSTER), 1);
    EXPECT_EQ(player.BoosterStates.size(), 1u);
    EXPECT_EQ(player.Stats.UseBoostersCount.Value(), 2);

    // A booster of the other quantity runs alongside; its used-up stack leaves the list.
    game.UseItem(player.Items[1]);
    EXPECT_EQ(player.BoosterStates.size(), 2u);
    EXPECT_EQ(CountOf(EXPERIENCE_BOOSTER), 0);
    EXPECT_EQ(player.Items.size(), 1u);
    // The two activations raise this; the refused use does not, though the use count is reported
    // for all three.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(checked, (std::vector<int>{1, 2, 3}));
}

TEST_F(GameManagerInventoryTest, CheckBoostersExpiredEndsFinishedAndUnknownBoosters) {
    const int now = GameManagerHarness::NOW;
    // Ages are measured against the 600 s duration: 700 s is over, 599 s still has a second to
    // run. A booster without a definition ends even if it has just started, and so does an item
    // that is no booster.
    player.BoosterStates = {{MONEY_BOOSTER, now - 700},
                            {EXPERIENCE_BOOSTER, now - 599},
                            {"no_such_booster", now},
                            {DYNAMITE, now},
                            {"I008", now - 300}};
    int changes = 0;
    auto sub = game.onActiveBoostersChanged.Subscribe([&] { ++changes; });
    game.CheckBoostersExpired();
    ASSERT_EQ(player.BoosterStates.size(), 1u);
    EXPECT_EQ(player.BoosterStates[0].Id, EXPERIENCE_BOOSTER);
    // Raised once per booster removed, not once per check: 5 - 1 = 4.
    EXPECT_EQ(changes, 4);
}

TEST_F(GameManagerInventoryTest, RemoveActiveBoosterByStateOrId) {
    game.AddActiveBooster(MONEY_BOOSTER);
    game.AddActiveBooster(EXPERIENCE_BOOSTER);
    // Adding directly skips the same-quantity refusal that UseItem applies, so the list is now
    // money, experience, money.
    game.AddActiveBooster(MONEY_BOOSTER);
    game.RemoveActiveBooster(&player.BoosterStates[1]);
    // A null state is ignored. Both money boosters are still there, and removal by id then takes
    // just one of them.
    game.RemoveActiveBooster(static_cast<const BoosterState*>(nullptr));
    game.RemoveActiveBooster(std::string(MONEY_BOOSTER));
    ASSERT_EQ(player.BoosterStates.size(), 1u);
    EXPECT_EQ(player.BoosterStates[0].Id, MONEY_BOOSTER);
}

TEST_F(GameManagerInventoryTest, DynamiteIsCountedAndSpentOnlyWithACave) {
    game.AddItem(DYNAMITE, 2, "");
    std::vector<std::string> events;
    auto sub = game.onProductEvent.Subscribe(
        [&](const std::string& name, const GameManager::AnalyticsProperties&) { events.push_back(name); });
    // With no cave controller set, the use costs nothing: neither the stack nor the statistic
    // moves.
    game.UseItem(player.Items[0]);
    EXPECT_EQ(CountOf(DYNAMITE), 2);
    EXPECT_EQ(player.Stats.UseDynamiteCount.Value(), 0);

    CaveController cave;
    game.CaveController = &cave;
    game.UseItem(player.Items[0]);
    game.UseItem(player.Items[0]);
    // The cave is local to this test while the game lives on in the fixture, so the pointer must
    // not outlast it.
    game.CaveController = nullptr;
    EXPECT_TRUE(player.Items.empty());
    EXPECT_EQ(player.Stats.UseDynamiteCount.Value(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"use_dynamite", "use_dynamite"}));
}

TEST_F(GameManagerInventoryTest, GiftGoesToTheRevealAndIsKeptWithoutOne) {
    game.AddItem("I003", 1, "");
    // No reveal handler is set yet, so the gift is not used up.
    game.UseItem(player.Items[0]);
    EXPECT_EQ(CountOf("I003"), 1);
    std::vector<std::string> opened;
    game.OpenGift = [&](const ItemData& gift) { opened.push_back(gift.Id); };
    game.UseItem(player.Items[0]);
    EXPECT_EQ(opened, std::vector<std::string>{"I003"});
    EXPECT_TRUE(player.Items.empty());
}

TEST(GameManagerInventoryLoadTest, ExpiredBoosterIsGoneAfterLoading) {
    auto dir = std::make_shared<Testing::TempDir>();
    {
        // The inner scope destroys the first game before the second opens the folder; the shared
        // pointer keeps the folder itself alive between them.
        GameManagerHarness first(dir);
        GameManager& game = first.Start();
        auto& boosters = game.GameState().PlayerState.BoosterStates;
        boosters = {{MONEY_BOOSTER, GameManagerHarness::NOW - 700},
                    {EXPERIENCE_BOOSTER, GameManagerHarness::NOW}};
        game.SaveGame();
    }
    // This clock starts at the same NOW, so at loading the boosters are 700 s and 0 s old.
    GameManagerHarness second(dir);
    const auto& boosters = second.Start().GameState().PlayerState.BoosterStates;
    ASSERT_EQ(boosters.size(), 1u);
    EXPECT_EQ(boosters[0].Id, EXPERIENCE_BOOSTER);
}

} // namespace
} // namespace Brannok
