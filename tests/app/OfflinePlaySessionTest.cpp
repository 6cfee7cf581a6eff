#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "core/GameManager.h"
#include "core/GameManagerHarness.h"
#include "core/GameScene.h"
#include "economy/EconomySystem.h"
#include "economy/Recycling.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "services/LauncherController.h"
#include "services/ServerTimeManager.h"

namespace Brannok {
namespace {

constexpr std::int64_t T0 = 1'700'000'000;
constexpr std::int64_t THREE_HOURS = 3 * 3600;
// The held-back answer of the second run arrives at this real-time reading, after Play offline.
constexpr double ANSWER_AT = 20;

// One run of the whole game (scene, session, interface) on a manual clock.
struct GameRun {
    Engine::Runtime runtime{true};
    Engine::Audio audio;
    Engine::Node& canvas;
    GameScene& scene;
    GameSession& session;

    GameRun(const Testing::TempDir& dir, const std::string& timeSource)
        : canvas(runtime.Root().Add<Engine::Node>("Canvas")), scene(MakeScene(dir, timeSource)),
          session(scene.Add<GameSession>(scene, canvas, audio, nullptr)) {}

    GameScene& MakeScene(const Testing::TempDir& dir, const std::string& timeSource) {
        canvas.Size = Engine::Node::CANVAS_SIZE;
        GameSceneOptions options;
        options.dataDir = dir.Path();
        options.contentDir = BRANNOK_CONTENT_DIR;
        options.timeSource = timeSource;
        return GameScene::Create(canvas, options);
    }
    // Runs until the game shows (at most a minute of real time).
    void PlayUntilReady() {
        for (int frame = 0; frame < 3600 && !session.IsReady(); ++frame) {
            runtime.AdvanceFrames(1);
        }
        ASSERT_TRUE(session.IsReady());
    }
    // Waits out the launcher's 15 s, chooses Play offline and runs until the game shows.
    void PlayOffline() {
        runtime.Advance(16);
        ASSERT_TRUE(scene.Launcher().IsWaitingForChoice());
        scene.Launcher().PlayOffline();
        PlayUntilReady();
        ASSERT_TRUE(Manager().IsPlayingOffline());
    }
    GameManager& Manager() const { return scene.Manager(); }
    PlayerState& Player() const { return Manager().GameState().PlayerState; }
    const BoosterState* Booster(const std::string& id) const {
        const auto& boosters = Player().BoosterStates;
        const auto it =
            std::find_if(boosters.begin(), boosters.end(), [&](const BoosterState& b) { return b.Id == id; });
        return it == boosters.end() ? nullptr : &*it;
    }
    bool OfflineMarkShown() const {
        const Engine::Node* mark = canvas.Find("UIManager/OfflineMark");
        return mark != nullptr && mark->ActiveInHierarchy();
    }
};

// A first run at T0 that leaves auto clicks, a five-minute booster and a long recycler batch running.
void PlayFirstRun(const Testing::TempDir& dir) {
    GameRun run(dir, "fixed:" + std::to_string(T0));
    run.PlayUntilReady();
    run.Player().PickaxeState->AutoClickLevel = 5;
    run.Manager().AddActiveBooster("I008"); // 300 s
    run.Manager().AddResourceItem("R001", 10000);
    ASSERT_EQ(run.session.Economy().Recycling().LoadBatch("R001", 10000), 10000);
    run.Manager().SaveGame();
}

TEST(OfflinePlaySessionTest, PlayingOfflineHoldsTheGapBackAndTheLateTrustedTimePaysItOnce) {
    Testing::TempDir dir;
    PlayFirstRun(dir);
    {
        // Three hours later, without a connection until ANSWER_AT.
        GameRun run(dir, "fixed:" + std::to_string(T0 + THREE_HOURS) + "@" + std::to_string(ANSWER_AT));
        run.PlayOffline();
        const int lastSave = run.Player().LastSaveTimestamp;
        EXPECT_FALSE(run.Manager().HaveOfflineIncome());
        EXPECT_LE(run.session.Economy().OfflineRecycling().Units, 2); // only time the save had seen
        EXPECT_NE(run.Booster("I008"), nullptr) << "the closed time has not passed for the booster yet";
        EXPECT_TRUE(run.OfflineMarkShown());
        EXPECT_LE(run.scene.ServerTime().ServerTime() - lastSave, 20);
        run.Manager().AddActiveBooster("I007"); // 600 s, started offline
        const double startedAt = run.runtime.RealtimeSinceStartup();

        run.runtime.Advance(ANSWER_AT + 0.5 - run.runtime.RealtimeSinceStartup());
        ASSERT_FALSE(run.Manager().IsPlayingOffline());
        const std::int64_t now = run.scene.ServerTime().ServerTime();
        EXPECT_NEAR(now, T0 + THREE_HOURS + 1, 1);
        // The gap paid what a start three hours after the last save would have: offline income (cut to
        // the cap) with the away panel, the expired booster, the recycler's hours.
        ASSERT_TRUE(run.Manager().HaveOfflineIncome());
        EXPECT_FLOAT_EQ(run.Manager().LastOfflineIncome()->OfflineTime,
                        run.Manager().LastOfflineIncome()->MaxOfflineTime);
        EXPECT_EQ(run.Booster("I008"), nullptr);
        const int units = run.session.Economy().OfflineRecycling().Units;
        EXPECT_GE(units, THREE_HOURS / 2 - 20);
        EXPECT_LE(units, THREE_HOURS / 2);
        // What was started offline keeps the time it had (to the whole seconds both clocks count in).
        ASSERT_NE(run.Booster("I007"), nullptr);
        const double ranFor = run.runtime.RealtimeSinceStartup() - startedAt;
        EXPECT_NEAR(static_cast<double>(now - run.Booster("I007")->ActiveTimestamp), ranFor, 2.0);
        EXPECT_FALSE(run.OfflineMarkShown());
        EXPECT_GE(run.Player().LastSaveTimestamp, T0 + THREE_HOURS); // saved at once
    }
    // A minute later nothing is paid again.
    GameRun again(dir, "fixed:" + std::to_string(T0 + THREE_HOURS + 60));
    again.PlayUntilReady();
    EXPECT_FALSE(again.Manager().HaveOfflineIncome());
    EXPECT_LE(again.session.Economy().OfflineRecycling().Units, 40);
}

TEST(OfflinePlaySessionTest, ALateAnswerEarlierThanTheSavePaysNothingAndExtendsNothing) {
    Testing::TempDir dir;
    PlayFirstRun(dir);
    // The "trusted" answer is a day behind the save, as a clock turned back would be.
    GameRun run(dir, "fixed:" + std::to_string(T0 - 86400) + "@" + std::to_string(ANSWER_AT));
    run.PlayOffline();
    const int lastSave = run.Player().LastSaveTimestamp;
    const int boosterStamp = run.Booster("I008")->ActiveTimestamp;
    Engine::LogCapture capture;
    run.runtime.Advance(ANSWER_AT + 0.5 - run.runtime.RealtimeSinceStartup());
    ASSERT_FALSE(run.Manager().IsPlayingOffline());
    EXPECT_TRUE(capture.ContainsFragment("is earlier than the time the clock has already shown"));
    EXPECT_FALSE(run.Manager().HaveOfflineIncome());
    EXPECT_GE(run.scene.ServerTime().ServerTime(), lastSave);
    EXPECT_LE(run.scene.ServerTime().ServerTime(), lastSave + 6);
    ASSERT_NE(run.Booster("I008"), nullptr);
    EXPECT_EQ(run.Booster("I008")->ActiveTimestamp, boosterStamp); // its five minutes run on, no longer
    run.runtime.Advance(300);
    EXPECT_EQ(run.Booster("I008"), nullptr);
}

TEST(OfflinePlaySessionTest, ANewGamePlayedOfflineIsPaidNothingForATimeItNeverSaw) {
    Testing::TempDir dir;
    GameRun run(dir, "fixed:" + std::to_string(T0) + "@" + std::to_string(ANSWER_AT));
    run.PlayOffline();
    const int shopStamp = run.Player().GameShop->LastUpdateTimestamp;
    EXPECT_LT(shopStamp, 100); // the offline clock of a game that never saw a time
    run.Player().PickaxeState->AutoClickLevel = 5;
    Engine::LogCapture capture;
    run.runtime.Advance(ANSWER_AT + 0.5 - run.runtime.RealtimeSinceStartup());
    ASSERT_FALSE(run.Manager().IsPlayingOffline());
    EXPECT_TRUE(capture.ContainsFragment("had never seen a trusted time"));
    EXPECT_FALSE(run.Manager().HaveOfflineIncome());
    // The shop keeps its schedule on the trusted clock: generated about four seconds ago.
    const std::int64_t now = run.scene.ServerTime().ServerTime();
    EXPECT_NEAR(static_cast<double>(now - run.Player().GameShop->LastUpdateTimestamp), 4.5, 2.0);
    EXPECT_FALSE(run.OfflineMarkShown());
}

} // namespace
} // namespace Brannok
