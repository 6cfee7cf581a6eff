/*
 * Exercises geode breaking through a fixture that defines one geode with 5 health and two possible
 * drops. Loading a geode stack moves one unit to the active place and leaves the rest waiting;
 * taps add damage until the active unit breaks, yields a drop and lets the next one move up. The
 * tests read the outcome from the shared game state, the last drop and the ids collected by a
 * subscription.
 */
#include "economy/GeodeBreaking.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/EconomyTestGame.h"

namespace Brannok::Testing {
namespace {

struct GeodeFixture : ::testing::Test {
    GeodeFixture() {
        // Kept as a pointer while further items are added, and later compared with drop.Item, so
        // the address must stay valid.
        minerals = &game.AddItem("I001", ItemType::Mineral);
        game.AddResource("R001", 2, 0);
        dirt = game.FindResourceItem("R001");
        geode = &game.AddItem<GeodeItemData>("G001", ItemType::Geode);
        geode->Health = 5;
        geode->DropData.MoneyDropCount = {20, 22};
        geode->DropData.ResourceDropCount = {6, 8};
        geode->DropData.ItemDropDatas = {{minerals, 1}, {dirt, 2}};
        broken = breaking.onGeodeBroken.Subscribe([this](const std::string& id) { brokenIds.push_back(id); });
    }
    // Taps the active geode n times.
    void Tap(int n) {
        for (int i = 0; i < n; ++i) {
            breaking.DoDamage();
        }
    }

    EconomyTestGame game;
    GeodeBreaking breaking{game};
    ItemData* minerals = nullptr;
    const ResourceItemData* dirt = nullptr;
    GeodeItemData* geode = nullptr;
    std::vector<std::string> brokenIds;
    // Declared last, so it is destroyed first, before the id list its callback writes to.
    Engine::Subscription broken;
};

TEST_F(GeodeFixture, LoadedGeodesMoveUpOneByOneAndBreakOnTheTapThatReachesTheirHealth) {
    game.AddItem("G001", 3, "");
    breaking.LoadGeode("G001");
    EXPECT_EQ(game.state.PlayerState.GeodeBreak.ActiveGeodeItemId, "G001");
    // Three units were added: one is active at once and two wait.
    EXPECT_EQ(breaking.LoadedStack()->Count, 2);
    Tap(4);
    EXPECT_TRUE(brokenIds.empty());
    breaking.ResetDamage(); // the panel was left: taps start again
    Tap(4);
    EXPECT_TRUE(brokenIds.empty());
    EXPECT_EQ(breaking.DoDamage(), GeodeBreaking::TapResult::Broken);
    EXPECT_EQ(brokenIds.size(), 1u);
    EXPECT_EQ(breaking.LoadedStack()->Count, 1);
    Tap(5);
    EXPECT_EQ(breaking.LoadedStack(), nullptr); // the last one is active
    EXPECT_EQ(game.state.PlayerState.GeodeBreak.MainGeodeItemId, "");
    EXPECT_EQ(game.state.PlayerState.GeodeBreak.ActiveGeodeItemId, "G001");
    Tap(5);
    EXPECT_EQ(breaking.ActiveGeode(), nullptr);
    EXPECT_EQ(breaking.DoDamage(), GeodeBreaking::TapResult::None);
    EXPECT_EQ(brokenIds, (std::vector<std::string>{"G001", "G001", "G001"}));
    EXPECT_EQ(game.events.back(), "break_geode");
}

TEST_F(GeodeFixture, ABrokenGeodeYieldsItsDropTable) {
    game.AddItem("G001", 300, "");
    breaking.LoadGeode("G001");
    std::map<std::string, int> drawn;
    int money = 0;
    int dirtUnits = 0;
    // Five taps break one geode, so 300 rounds use up exactly the 300 units loaded.
    for (int i = 0; i < 300; ++i) {
        Tap(5);
        const GeodeBreaking::Drop& drop = breaking.LastDrop();
        ASSERT_NE(drop.Item, nullptr);
        ++drawn[drop.Item->Id];
        if (drop.Item == minerals) {
            EXPECT_GE(drop.Amount, 20);
            EXPECT_LE(drop.Amount, 22);
            money += drop.Amount;
        } else {
            EXPECT_GE(drop.Amount, 6);
            EXPECT_LE(drop.Amount, 8);
            dirtUnits += drop.Amount;
        }
    }
    EXPECT_EQ(game.Money(), money);
    EXPECT_EQ(game.ResourceCount("R001"), dirtUnits);
    // Weights 1 and 1/2: about two thirds minerals.
    EXPECT_NEAR(drawn["I001"], 200, 30);
    // The expected share is 0.5 / 1.5 of 300, or 100. The standard deviation is about 8, so a
    // margin of 30 leaves room for chance.
    EXPECT_NEAR(drawn["R001"], 100, 30);
}

TEST_F(GeodeFixture, AnEntryOfAnotherKindGivesNothingButStillCounts) {
    ItemData& dynamite = game.AddItem("I002", ItemType::Dynamite);
    // Replaces the fixture's table, so the one possible draw is an item that is neither mineral
    // nor resource.
    geode->DropData.ItemDropDatas = {{&dynamite, 1}};
    game.AddItem("G001", 1, "");
    breaking.LoadGeode("G001");
    Tap(5);
    EXPECT_EQ(breaking.LastDrop().Amount, 0);
    EXPECT_TRUE(game.state.PlayerState.Items.empty());
    EXPECT_EQ(brokenIds.size(), 1u);
    breaking.LoadGeode("I002"); // not a geode
    EXPECT_EQ(game.state.PlayerState.GeodeBreak.MainGeodeItemId, "");
}

} // namespace
} // namespace Brannok::Testing
