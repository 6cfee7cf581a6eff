/*
 * Tests placing, feeding, hammering and combining runes in the pickaxe sockets, along with the
 * percentage texts that carry their chance of success. The chance is stored in a stack's
 * CustomValue, so stacks with the same id but different percentages are separate. The fixture
 * replaces the random roll with queued outcomes and records the percentage asked for. Tests seat
 * runes or add items, queue the outcomes, call the workshop and then inspect sockets, stacks and
 * statistics.
 */
#include "economy/RuneWorkshop.h"

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "content/RuneItemData.h"
#include "core/GameManagerHarness.h"
#include "economy/RuneChance.h"

namespace Brannok {
namespace {

using Testing::GameManagerHarness;

constexpr const char* FORTUNE = "IF001";
constexpr const char* KEYKEEPER = "IF002";
constexpr const char* HAMMER = "I005";

// Values are held within 0 to 100. Text without a number reads as 0, and a number too long for an
// int still ends at 100.
TEST(RuneChanceTest, ReadsPercentagesAndRollsAtOrBelowThem) {
    const std::vector<std::pair<std::string, int>> texts = {
        {"45%", 45}, {"7", 7},      {"100%%", 100},
        {"0%", 0},   {"250%", 100}, {"-5%", 0},
        {"abc", 0},  {"", 0},       {"99999999999999999999%", 100}};
    for (const auto& [text, percentage] : texts) {
        EXPECT_EQ(RuneChance::Percentage(text), percentage) << text;
    }
    EXPECT_EQ(RuneChance::Text(75), "75%");
    // A draw equal to the percentage succeeds, so a draw of 0 succeeds even at 0%.
    const struct {
        int draw, percentage;
        bool succeeds;
    } rolls[] = {{0, 0, true},    {1, 0, false},  {50, 50, true},
                 {51, 50, false}, {99, 99, true}, {99, 100, true}};
    for (const auto& roll : rolls) {
        EXPECT_EQ(RuneChance::Succeeds(roll.draw, roll.percentage), roll.succeeds)
            << roll.draw << " at " << roll.percentage;
    }
}

// A workshop whose rolls come from a list of outcomes (true = success), so each test says what happens.
class RuneWorkshopTest : public ::testing::Test {
protected:
    // The roll takes the front of the queue, and front() on an empty deque is undefined, so a test
    // must queue an outcome for every roll it causes.
    RuneWorkshopTest()
        : game(harness.Start()), player(game.GameState().PlayerState), workshop(game, [this](int percentage) {
              rolledAt.push_back(percentage);
              const bool outcome = outcomes.front();
              outcomes.pop_front();
              return outcome;
          }) {
        // Removes whatever a started game holds, so that stack counts and list sizes come from the
        // test alone.
        player.Items.clear();
    }

    // Points into the player's item list, so the result must not be kept across a call that
    // changes the list. Null means that no such stack is left.
    const ItemState* Stack(const std::string& id, const std::string& customValue) const {
        for (const ItemState& stack : player.Items) {
            if (stack.Id == id && stack.CustomValue == customValue) {
                return &stack;
            }
        }
        return nullptr;
    }
    // Gives 0 for a free socket, which no seated rune in these tests has, since they start at
    // level 1.
    int Level(int slot) const {
        const PickaxeRuneState* rune = workshop.PlacedRune(slot);
        return rune != nullptr ? rune->Level.Value() : 0;
    }
    // Places a rune of the id at the level in the socket.
    void Seat(int slot, const std::string& id, int level) {
        PickaxeRuneState rune;
        rune.Id = id;
        rune.Level = level;
        game.PickaxeState().Runes[static_cast<std::size_t>(slot)] = rune;
    }

    // Members are initialised in this order whatever the constructor's list says: the harness must
    // exist before the game reference, and the game before the player reference. The queue and the
    // record come before the workshop, whose roll uses them.
    GameManagerHarness harness;
    GameManager& game;
    PlayerState& player;
    std::deque<bool> outcomes;
    std::vector<int> rolledAt;
    RuneWorkshop workshop;
};

TEST_F(RuneWorkshopTest, PlacingSucceedsOrBreaksTheRuneAndAlwaysTakesOne) {
    game.AddItem(FORTUNE, 2, "45%");
    outcomes = {true};
    EXPECT_EQ(workshop.Place(1, *Stack(FORTUNE, "45%")), RuneWorkshop::PlaceResult::Placed);
    EXPECT_EQ(rolledAt, std::vector<int>{45});
    ASSERT_NE(workshop.PlacedRune(1), nullptr);
    EXPECT_EQ(workshop.PlacedRune(1)->Id, FORTUNE);
    EXPECT_EQ(Level(1), 1);
    EXPECT_EQ(Stack(FORTUNE, "45%")->Count.Value(), 1);

    // The same rune cannot sit in two sockets: nothing is consumed.
    EXPECT_EQ(workshop.Place(0, *Stack(FORTUNE, "45%")), RuneWorkshop::PlaceResult::AlreadyPlaced);
    EXPECT_EQ(Stack(FORTUNE, "45%")->Count.Value(), 1);

    int broken = 0;
    auto sub = game.onBreakRuneCountChanged.Subscribe([&](int count) { broken = count; });
    game.AddItem(KEYKEEPER, 1, "10%");
    outcomes = {false};
    EXPECT_EQ(workshop.Place(0, *Stack(KEYKEEPER, "10%")), RuneWorkshop::PlaceResult::Broken);
    // The single unit is used up although the placing failed, and its empty stack disappears.
    EXPECT_EQ(Stack(KEYKEEPER, "10%"), nullptr);
    EXPECT_EQ(workshop.PlacedRune(0), nullptr);
    EXPECT_EQ(player.Stats.BreakRuneCount.Value(), 1);
    EXPECT_EQ(broken, 1);
}

TEST_F(RuneWorkshopTest, FeedingARuneRaisesOrLowersItsLevelAndFailureAtLevelOneFreesTheSocket) {
    Seat(0, FORTUNE, 2);
    game.AddItem(FORTUNE, 3, "30%");
    // Count 0 is enough, as the workshop finds the stack by id and percentage. The amount comes
    // from the inventory.
    const ItemState identity{FORTUNE, 0, "30%"};

    outcomes = {true};
    auto result = workshop.Connect(0, identity);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->IsBroken);
    EXPECT_EQ(result->LevelBefore, 2);
    EXPECT_EQ(Level(0), 3);

    // The first failure lowers the rune from 3 to 2. The second meets a rune reseated at level 1,
    // which has no lower level and is lost.
    outcomes = {false, false};
    EXPECT_TRUE(workshop.Connect(0, identity)->IsBroken);
    EXPECT_EQ(Level(0), 2);
    Seat(0, FORTUNE, 1);
    result = workshop.Connect(0, identity);
    EXPECT_TRUE(result->IsBroken);
    EXPECT_TRUE(result->RuneGone);
    EXPECT_EQ(workshop.PlacedRune(0), nullptr);
    EXPECT_EQ(Stack(FORTUNE, "30%"), nullptr);
    // Both failures count as breaks, including the one that only cost a level.
    EXPECT_EQ(player.Stats.BreakRuneCount.Value(), 2);
}

TEST_F(RuneWorkshopTest, OnlyTheSameRuneBelowItsMaxLevelCanBeFedButAHammerAlwaysCan) {
    // Read from the content, so the test still holds when the rune's maximum changes.
    const int maxLevel = game.Content().FindItemAs<RuneItemData>(FORTUNE)->MaxLevel;
    Seat(2, FORTUNE, maxLevel);
    game.AddItem(FORTUNE, 1, "80%");
    game.AddItem(KEYKEEPER, 1, "80%");
    game.AddItem(HAMMER, 1, "20%");
    EXPECT_FALSE(workshop.CanConnect(2, {FORTUNE, 0, "80%"}));
    EXPECT_FALSE(workshop.CanConnect(2, {KEYKEEPER, 0, "80%"}));
    EXPECT_TRUE(workshop.CanConnect(2, {HAMMER, 0, "20%"}));
    EXPECT_FALSE(workshop.CanConnect(1, {HAMMER, 0, "20%"})); // a free socket
    // A refused connection returns no result and leaves the unit in its stack.
    EXPECT_FALSE(workshop.Connect(2, {FORTUNE, 0, "80%"}).has_value());
    EXPECT_EQ(Stack(FORTUNE, "80%")->Count.Value(), 1);
}

TEST_F(RuneWorkshopTest, AHammerThatHitsFreesTheSocketAndOneThatMissesIsStillUsedUp) {
    Seat(1, KEYKEEPER, 4);
    game.AddItem(HAMMER, 2, "25%");
    const ItemState hammer{HAMMER, 0, "25%"};

    // For a hammer the meaning of IsBroken turns round: a failed roll leaves the rune whole, and a
    // successful one breaks it. With a fed rune, failure is what breaks.
    outcomes = {false};
    auto result = workshop.Connect(1, hammer);
    EXPECT_FALSE(result->IsBroken);
    EXPECT_EQ(result->ChosenType, ItemType::Hammer);
    EXPECT_EQ(Level(1), 4);
    EXPECT_EQ(Stack(HAMMER, "25%")->Count.Value(), 1);

    outcomes = {true};
    result = workshop.Connect(1, hammer);
    EXPECT_TRUE(result->IsBroken);
    EXPECT_TRUE(result->RuneGone);
    EXPECT_EQ(workshop.PlacedRune(1), nullptr);
    EXPECT_EQ(Stack(HAMMER, "25%"), nullptr);
    // The freed socket takes a rune again.
    game.AddItem(KEYKEEPER, 1, "99%");
    outcomes = {true};
    EXPECT_EQ(workshop.Place(1, {KEYKEEPER, 0, "99%"}), RuneWorkshop::PlaceResult::Placed);
}

// 30 + 45 gives 75%, while 60 + 70 would be 130 and is held at 100%. In the last case one stack of
// two units fills both slots.
TEST_F(RuneWorkshopTest, CombiningAddsThePercentagesUpToAHundred) {
    const struct {
        std::vector<ItemState> inventory;
        std::vector<ItemState> slots;
        std::string made;
    } cases[] = {
        {{{FORTUNE, 1, "30%"}, {FORTUNE, 1, "45%"}}, {{FORTUNE, 0, "30%"}, {FORTUNE, 0, "45%"}}, "75%"},
        {{{FORTUNE, 1, "60%"}, {FORTUNE, 1, "70%"}}, {{FORTUNE, 0, "60%"}, {FORTUNE, 0, "70%"}}, "100%"},
        {{{FORTUNE, 2, "20%"}}, {{FORTUNE, 0, "20%"}, {FORTUNE, 0, "20%"}}, "40%"},
    };
    for (const auto& c : cases) {
        player.Items.clear();
        player.Money = 1000;
        for (const ItemState& stack : c.inventory) {
            game.AddItem(stack.Id, stack.Count, stack.CustomValue);
        }
        const auto made = workshop.Combine(c.slots, 400);
        ASSERT_TRUE(made.has_value());
        EXPECT_EQ(made->CustomValue, c.made);
        // Both source units are gone and just the new rune remains, so a single stack is left.
        ASSERT_EQ(player.Items.size(), 1u);
        EXPECT_EQ(player.Items[0].CustomValue, c.made);
        EXPECT_EQ(player.Items[0].Count.Value(), 1);
        // The price of 400 is taken once per combination, not per rune.
        EXPECT_EQ(player.Money.Value(), 600);
    }
    EXPECT_EQ(player.Stats.CombineRuneCount.Value(), 3);
}

TEST_F(RuneWorkshopTest, CombiningNeedsOneKindEnoughUnitsAndTheMoney) {
    player.Money = 500;
    game.AddItem(FORTUNE, 1, "30%");
    game.AddItem(KEYKEEPER, 1, "30%");
    game.AddItem(FORTUNE, 1, "50%");
    const ItemState fortune30{FORTUNE, 0, "30%"}, fortune50{FORTUNE, 0, "50%"},
        keykeeper{KEYKEEPER, 0, "30%"};
    EXPECT_FALSE(workshop.CanCombine({fortune30, keykeeper}, 100));
    EXPECT_FALSE(workshop.CanCombine({fortune30, fortune30}, 100)); // one unit cannot fill two slots
    // Costs one more than the player's 500; the next check shows that the exact amount is enough.
    EXPECT_FALSE(workshop.CanCombine({fortune30, fortune50}, 501));
    EXPECT_TRUE(workshop.CanCombine({fortune30, fortune50}, 500));
    EXPECT_FALSE(workshop.Combine({fortune30, keykeeper}, 100).has_value());
    // The three stacks added above are all still there: a refused combination takes neither runes
    // nor money.
    EXPECT_EQ(player.Items.size(), 3u);
    EXPECT_EQ(player.Money.Value(), 500);
}

} // namespace
} // namespace Brannok
