/*
 * Runs the progression rules inside a full game manager and checks what survives a reload. The
 * tests build one Session after another on the same temporary folder, so a later session loads
 * what an earlier one saved, at a clock time the test picks. They cover an interrupted rebirth, an
 * opened gift, offline income and the repairs made while loading. What a test changes by hand
 * lasts only if it is saved before the session ends.
 */
#include "progression/ProgressionSystem.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "core/GameManagerHarness.h"
#include "mining/MiningSystem.h"
#include "progression/Rebirth.h"

namespace Brannok {
namespace {

using Testing::GameManagerHarness;
using Testing::TempDir;

// A game manager with the mining objects and the progression rules attached before it loads, on a
// folder and a clock of the test's choosing.
struct Session {
    GameManagerHarness harness;
    GameManager& manager;
    MiningSystem mining;
    ProgressionSystem progression;
    std::vector<OfflineIncomeState> offlinePanels;

    // The members are set up in the order they are declared: the harness creates the manager, and
    // mining and progression then attach to it. Start comes last because loading happens there and
    // offline income is paid with it, so the panel callback must already be in place to catch the
    // call.
    explicit Session(std::shared_ptr<TempDir> dir, int now = GameManagerHarness::NOW)
        : harness(std::move(dir), now), manager(harness.Create()), mining(manager, harness.runtime.Root()),
          progression(manager) {
        manager.Progression.OpenOfflineIncomePanel = [this](const OfflineIncomeState& s) {
            offlinePanels.push_back(s);
        };
        manager.Start();
    }
    PlayerState& Player() const { return manager.GameState().PlayerState; }
};

TEST(ProgressionSystem, ARebirthInterruptedHalfWayLoadsAsBeforeAFinishedOneAsAfter) {
    auto dir = std::make_shared<TempDir>();
    {
        Session session(dir);
        session.Player().Experience = session.manager.GetExperienceCountToNextRebirth();
        session.Player().Money = 70;
        session.manager.SaveGame();
        // Saving half-way through would write a half-reset run; the crash comes after money was taken.
        auto save = session.manager.onMoneyChanged.Subscribe([&](int) {
            session.manager.SaveGame();
            throw std::runtime_error("crash");
        });
        EXPECT_THROW(session.progression.Rebirth().OnRebirth(), std::runtime_error);
    }
    {
        Session session(dir);
        EXPECT_EQ(session.Player().Stats.RebirthCount, 0);
        EXPECT_EQ(session.Player().Money, 70);
        EXPECT_EQ(session.Player().Experience, session.manager.GetExperienceCountToNextRebirth());
        // The test does not save after this, so the rebirth must write its own result for the
        // third session to find.
        ASSERT_TRUE(session.progression.Rebirth().OnRebirth());
    }
    Session session(dir);
    EXPECT_EQ(session.Player().Stats.RebirthCount, 1);
    EXPECT_EQ(session.Player().RebirthPoints, 1);
    EXPECT_EQ(session.Player().Money, 0);
    EXPECT_EQ(session.Player().Tasks.size(), 3u);
}

TEST(ProgressionSystem, AnOpenedGiftIsTakenAndPaidInTheSameSave) {
    auto dir = std::make_shared<TempDir>();
    PlayerState opened;
    {
        Session session(dir);
        session.manager.AddItem("I003", 2, "");
        // A copy, because using the item changes the list that a reference would point into.
        const ItemState gift = session.Player().Items.front();
        session.manager.UseItem(gift);
        // Keeps the state in memory right after the use. The test makes no save of its own, so the
        // reloaded state can match it only if the use was saved.
        opened = session.Player();
    }
    Session session(dir);
    ASSERT_EQ(session.Player().Items.front().Id, "I003");
    EXPECT_EQ(session.Player().Items.front().Count, 1);
    // These two fields follow the clock and the running time and may differ after a reload. They
    // are levelled so that the comparison covers the rest of the state.
    opened.LastSaveTimestamp = session.Player().LastSaveTimestamp;
    opened.PlaytimeSeconds = session.Player().PlaytimeSeconds;
    EXPECT_EQ(session.Player(), opened) << "the reloaded game holds the gift's content exactly once";
}

TEST(ProgressionSystem, OfflineIncomeIsPaidOnceAtTheNextStartAndNeverForAClockThatWentBack) {
    auto dir = std::make_shared<TempDir>();
    {
        Session session(dir);
        EXPECT_TRUE(session.offlinePanels.empty()) << "a new game has no time away";
        // Auto-clicking gives the pickaxe something to earn while the player is away; the next
        // session expects money or experience from it.
        session.Player().PickaxeState->AutoClickLevel = 5;
        session.manager.SaveGame();
    }
    const int hourLater = GameManagerHarness::NOW + 3600;
    {
        Session session(dir, hourLater);
        ASSERT_EQ(session.offlinePanels.size(), 1u);
        EXPECT_FLOAT_EQ(session.offlinePanels[0].OfflineTime, 3600);
        EXPECT_GT(session.Player().Money + session.Player().Experience, 0);
        // The save time has moved to the new start without a call from the test. If it had not,
        // the same hour could be paid again at the next start.
        EXPECT_EQ(session.Player().LastSaveTimestamp, hourLater) << "paid and saved in the start-up";
    }
    Session again(dir, hourLater + 60);
    EXPECT_TRUE(again.offlinePanels.empty()) << "the same absence pays once";
    // Moves the save to an hour and a minute after the first start, so the next session, back at
    // the original time, sees a negative absence.
    again.manager.SaveGame();
    Session backwards(dir, GameManagerHarness::NOW);
    EXPECT_TRUE(backwards.offlinePanels.empty());
}

TEST(ProgressionSystem, LoadingRefundsUpgradesTheContentDroppedAndMendsMissingTasks) {
    auto dir = std::make_shared<TempDir>();
    {
        Session session(dir);
        // The content has no upgrade with this id, so loading must remove the entry and give back
        // the 1 point its single level cost.
        session.Player().RebirthUpgradeStates.push_back({"veteran", 1});
        // Tasks are repaired only once this tutorial is done, so without it the last check would
        // find none.
        session.Player().CompletedTutorialsIds.push_back("tasks_tutorial");
        session.manager.SaveGame();
    }
    Session session(dir);
    EXPECT_EQ(session.Player().RebirthPoints, 1);
    for (const RebirthUpgradeState& state : session.Player().RebirthUpgradeStates) {
        EXPECT_NE(state.Id, "veteran");
    }
    EXPECT_EQ(session.Player().Tasks.size(), 3u) << "the first cave gets its tasks";
}

} // namespace
} // namespace Brannok
