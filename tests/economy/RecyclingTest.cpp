/*
 * Tests timed recycling: a loaded batch turns into experience or minerals as the clock in the test
 * game moves on. Tests load a stack, advance game.now and call CalculateOfflineIncome, which
 * settles the finished units. Batch, income and timestamp live in the player's state, so a second
 * Recycling object built on the same game can carry on as if after a restart. Further tests cover
 * collecting the income and shortening a batch with rewarded ads.
 */
#include "economy/Recycling.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/EconomyTestGame.h"

namespace Brannok::Testing {
namespace {

struct RecyclingFixture : ::testing::Test {
    RecyclingFixture() {
        game.data.MineralsPerRecycle = 0.25f;
        game.data.ExperiencePerRecycle = 1.0f;
        game.AddResource("R020", 20, 0);
        game.AddResource("R004", 4, 0);
        game.AddResource("R025", 2.5f, 0);
        recorded = recycling.onRecycleResourceItem.Subscribe(
            [this](const std::string& id, int count) { steps.push_back(id + ":" + std::to_string(count)); });
    }
    // Gives the player a stack and loads it.
    void Load(const std::string& id, int count) {
        game.AddResourceItem(id, count);
        ASSERT_EQ(recycling.LoadBatch(id, count), count);
    }
    RecyclingState& State() { return game.state.PlayerState.RecyclingState; }

    EconomyTestGame game;
    Recycling recycling{game};
    std::vector<std::string> steps;
    Engine::Subscription recorded;
};

TEST_F(RecyclingFixture, TimeAndIncomeFollowTheResourceAndTheUpgrades) {
    game.SetRebirthUpgrade("recycle_speed_multiplier", 5, 2);   // 10 % faster
    game.SetRebirthUpgrade("recycle_income_multiplier", 10, 1); // 10 % more
    Load("R004", 10);
    EXPECT_FLOAT_EQ(recycling.GetRecycleTime(), 3.6f);
    // The resource's own time, squared: (1 + 0.1) x 4 x 4 x 1 experience.
    EXPECT_FLOAT_EQ(recycling.IncomePerUnit(), 17.6f);
    recycling.SwitchType();
    EXPECT_FLOAT_EQ(recycling.IncomePerUnit(), 4.4f);
    // The upgrade does not enter here: 10 units x 4 s is 40, not 10 x 3.6.
    EXPECT_FLOAT_EQ(State().FirstPlaceResourceRecycleTime, 40.0f);
    EXPECT_EQ(game.ResourceCount("R004"), 0);
}

TEST_F(RecyclingFixture, AClosedGameRecyclesWhatItsTimeAllowsAndNeverMoreThanTheBatch) {
    struct Case {
        int loaded, away, recycled, left;
    };
    // At 20 s a unit, 10 000 s is enough for 500 units: a batch of 800 keeps 300, while a batch of
    // 300 ends early. After 19 s no unit is finished, so nothing is paid.
    for (const Case& c : {Case{800, 10000, 500, 300}, Case{300, 10000, 300, 0}, Case{800, 19, 0, 800}}) {
        // Clears the recycling state alone; the statistics keep adding up over the rows.
        State() = {};
        game.now = EconomyTestGame::START;
        Load("R020", c.loaded);
        game.now += c.away;
        Recycling afterRestart(game);
        const Recycling::CatchUp report = afterRestart.CalculateOfflineIncome();
        EXPECT_EQ(report.Units, c.recycled) << c.loaded << " loaded, " << c.away << " s away";
        EXPECT_EQ(State().ResourceItem.Count, c.left);
        // One unit of a 20 s resource earns 20 x 20 x 1 = 400 experience.
        EXPECT_FLOAT_EQ(report.Experience, 400.0f * c.recycled);
        EXPECT_FLOAT_EQ(State().Experience, 400.0f * c.recycled);
        // The stamp moves on by whole finished units, not to the current time, so time spent on an
        // unfinished unit still counts later. An emptied batch has stamp 0.
        EXPECT_EQ(State().LastTimestamp, c.left > 0 ? EconomyTestGame::START + 20 * c.recycled : 0);
    }
    EXPECT_TRUE(State().ResourceItem.Id == "R020");
    // 500 + 300 + 0 units over the three rows.
    EXPECT_EQ(game.state.PlayerState.Stats.RecycleItemsCount, 800);
}

TEST_F(RecyclingFixture, AnHourAwayAfterPlayingGivesWhatTheWholeTimeGives) {
    // 2.5 s a unit on a clock of whole seconds: catching up every second must not round units up.
    Load("R025", 5000);
    // Dropping the half second of each unit would count 2 s a unit and give 49 units in 99 s;
    // rounding it up to 3 s would give 33.
    for (int second = 1; second <= 99; ++second) {
        game.now = EconomyTestGame::START + second;
        recycling.CalculateOfflineIncome();
    }
    EXPECT_EQ(5000 - State().ResourceItem.Count, 39); // 99 / 2.5
    EXPECT_EQ(steps.size(), 39u);                     // one step per unit while playing
    // The game closes mid-unit and starts again an hour later.
    game.now += 3600;
    // At 99 s, 39 units have used 97.5 s, so 1.5 s of the next one are done. With the hour added,
    // 3601.5 s finish 1440 more, 1479 in total.
    Recycling nextSession(game);
    nextSession.CalculateOfflineIncome();
    EXPECT_EQ(5000 - State().ResourceItem.Count, 1479); // 3699 / 2.5
}

TEST_F(RecyclingFixture, ANewBatchReturnsTheOldRemainderAndKeepsTheIncome) {
    Load("R020", 10);
    // 45 s finish two units of 20 s and leave 5 s of the third, which the next batch does not
    // inherit: its stamp is the current time.
    game.now += 45;
    recycling.CalculateOfflineIncome();
    EXPECT_EQ(State().ResourceItem.Count, 8);
    game.AddResourceItem("R004", 5);
    EXPECT_EQ(recycling.LoadBatch("R004", 99), 5); // clamped to the stack
    // The 8 units not yet recycled go back to the player's stack.
    EXPECT_EQ(game.ResourceCount("R020"), 8);
    EXPECT_EQ(game.ResourceCount("R004"), 0);
    EXPECT_FLOAT_EQ(State().Experience, 800.0f);
    EXPECT_EQ(State().LastTimestamp, game.now);
    EXPECT_EQ(recycling.LoadBatch("R004", 1), 0); // nothing left to load
}

TEST_F(RecyclingFixture, SwitchingTheOutputChangesOnlyLaterUnitsAndCollectDropsFractions) {
    Load("R025", 10);
    game.now += 5;
    recycling.CalculateOfflineIncome(); // 2 units of 6.25 experience
    // The earlier units were settled just before the switch, so they stay experience: 2 x 6.25 =
    // 12.5. The next two add 2 x 1.5625 = 3.125 minerals.
    recycling.SwitchType();
    game.now += 5;
    recycling.CalculateOfflineIncome(); // 2 units of 1.5625 minerals
    EXPECT_FLOAT_EQ(State().Experience, 12.5f);
    EXPECT_FLOAT_EQ(State().Minerals, 3.125f);
    ASSERT_TRUE(recycling.CanCollect());
    recycling.Collect();
    EXPECT_EQ(game.Money(), 3);
    EXPECT_EQ(game.state.PlayerState.Experience, 12);
    // 3 of 3.125 minerals are paid out and the remaining 0.125 is discarded, not kept for the next
    // time.
    EXPECT_FLOAT_EQ(State().Minerals, 0.0f);
    EXPECT_FALSE(recycling.CanCollect());
    // Less than one whole mineral would pay out nothing, so there is nothing to collect.
    State().Minerals = 0.7f;
    EXPECT_FALSE(recycling.CanCollect());
}

TEST_F(RecyclingFixture, CollectingSaturatesAtTheIntRange) {
    // Only 5 more fit into an int, so adding the billion minerals directly would overflow, which
    // is undefined for signed values.
    game.state.PlayerState.Money = std::numeric_limits<int>::max() - 5;
    State().Minerals = 1e9f;
    recycling.Collect();
    EXPECT_EQ(game.Money(), std::numeric_limits<int>::max());
}

TEST_F(RecyclingFixture, SkipsFollowTheBatchTiers) {
    struct Case {
        float loadedTime;
        int unitsLeft;
        std::string label;
        int skipped;
    };
    // Units of 20 s; "skipped" is the time the batch moves on, 0 for the whole batch.
    for (const Case& c :
         {Case{600, 30, "Inventory/recycle_instantly", 0}, Case{1200, 30, "Inventory/recycle_instantly", 0},
          Case{1200, 40, "Inventory/recycle_10_min", 600}, Case{3000, 100, "Inventory/recycle_30_min", 1800},
          Case{3000, 90, "Inventory/recycle_instantly", 0},
          Case{7200, 200, "Inventory/recycle_60_min", 3600}}) {
        State() = {};
        game.now = EconomyTestGame::START;
        Load("R020", c.unitsLeft);
        // Load has stored the time of the units left, so the original batch size is put in
        // afterwards to act as a batch already partly recycled.
        State().FirstPlaceResourceRecycleTime = c.loadedTime;
        State().RewardAdsLeft = 5;
        game.now += 10; // half a unit already done
        EXPECT_EQ(recycling.NextSkip().LabelTerm, c.label)
            << c.loadedTime << " s, " << c.unitsLeft << " left";
        recycling.OnRewarded();
        // A partial skip moves on by its time plus the part of the unit already done.
        const int expected = c.skipped == 0 ? c.unitsLeft : (c.skipped + 2 * 10) / 20;
        EXPECT_EQ(c.unitsLeft - State().ResourceItem.Count, expected) << c.loadedTime << " s";
    }
    EXPECT_EQ(game.events.back(), "watch_rewarded_ad");
}

TEST_F(RecyclingFixture, FiveSkipsAWindowOnlyForBatchesOfNinetySeconds) {
    game.AddResourceItem("R004", 22);
    recycling.LoadBatch("R004", 20); // 80 s
    recycling.RefreshRewardWindow();
    EXPECT_EQ(State().RewardAdsLeft, 5);
    EXPECT_FALSE(recycling.CanOfferSkip());
    game.AddResourceItem("R004", 20);
    // Loading again first returns the 20 units already in place, so the stack holds enough for 22.
    // At 4 s each this is 88 s, just under the limit.
    recycling.LoadBatch("R004", 22); // 88 s
    EXPECT_FALSE(recycling.CanOfferSkip());
    Load("R020", 1000); // 20 000 s
    ASSERT_TRUE(recycling.CanOfferSkip());
    // Skips of 3600 s take 18 000 of the 20 000 s, so units remain and it is the used up ads that
    // end the offer.
    for (int i = 0; i < 5; ++i) {
        recycling.OnRewarded();
    }
    EXPECT_EQ(State().RewardAdsLeft, 0);
    // The window runs from the first ad watched: 1799 s later it is still closed, and at 1800 s a
    // refresh opens it again.
    EXPECT_EQ(State().FirstWatchRewardAdTimestamp, EconomyTestGame::START);
    EXPECT_FALSE(recycling.CanOfferSkip());
    EXPECT_EQ(game.saves, 5);
    game.now += 1799;
    recycling.RefreshRewardWindow();
    EXPECT_FALSE(recycling.CanOfferSkip());
    game.now += 1;
    recycling.RefreshRewardWindow();
    EXPECT_TRUE(recycling.CanOfferSkip());
}

TEST_F(RecyclingFixture, AStampAheadOfTheClockRestartsTheUnitInsteadOfStalling) {
    Load("R020", 3);
    // With the stamp left in the future, no time would count as passed for 100 000 s. It is pulled
    // back to the current time, and 20 s later one unit is done.
    State().LastTimestamp = game.now + 100000;
    recycling.CalculateOfflineIncome();
    EXPECT_EQ(State().LastTimestamp, game.now);
    game.now += 20;
    EXPECT_EQ(recycling.CalculateOfflineIncome().Units, 1);
}

} // namespace
} // namespace Brannok::Testing
