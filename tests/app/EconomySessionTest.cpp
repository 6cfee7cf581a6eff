/*
 * Plays two sessions on one data folder, an hour apart by their time sources, to check that
 * recycling goes on while the game is closed. The first loads a batch and saves; the second must
 * credit the units of the missing hour from that save. The inner scope ends the first runtime
 * before the second starts, so the folder is what carries the state over.
 */
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "core/GameManager.h"
#include "core/GameManagerHarness.h"
#include "core/GameScene.h"
#include "economy/EconomySystem.h"
#include "economy/Recycling.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Runtime.h"
#include "services/ServerTimeManager.h"

namespace Brannok {
namespace {

GameSceneOptions Options(const Testing::TempDir& dir, const char* timeSource) {
    GameSceneOptions options;
    options.dataDir = dir.Path();
    options.contentDir = BRANNOK_CONTENT_DIR;
    options.timeSource = timeSource;
    return options;
}

TEST(EconomySessionTest, ABatchLeftMidwayIsRecycledForTheHourTheGameWasClosed) {
    Testing::TempDir dir;
    int loadedAt = 0;
    {
        Engine::Runtime runtime(true);
        GameScene& scene = GameScene::Create(runtime.Root(), Options(dir, "fixed:1700000000"));
        // The launcher sequence hands the game over a little after the start.
        for (int frame = 0; frame < 600 && !scene.IsStarted(); ++frame) {
            runtime.AdvanceFrames(1);
        }
        ASSERT_TRUE(scene.IsStarted());
        GameManager& manager = scene.Manager();
        // At that pace 5000 units need 10000 seconds, so an hour cannot finish the batch.
        manager.AddResourceItem("R001", 5000); // 2 s a unit
        EconomySystem economy(manager);
        ASSERT_EQ(economy.Recycling().LoadBatch("R001", 5000), 5000);
        // Start-up may have taken time, so the hour is counted from this reading and not from the
        // source's first second.
        loadedAt = scene.ServerTime().ServerTime();
        manager.SaveGame();
    }
    Engine::Runtime runtime(true);
    Engine::Node& canvas = runtime.Root().Add<Engine::Node>("Canvas");
    canvas.Size = Engine::Node::CANVAS_SIZE;
    Engine::Audio audio;
    GameScene& scene = GameScene::Create(canvas, Options(dir, "fixed:1700003600"));
    auto& session = scene.Add<GameSession>(scene, canvas, audio, nullptr);
    runtime.Advance(3);
    ASSERT_TRUE(session.IsReady());
    const Recycling::CatchUp& away = session.Economy().OfflineRecycling();
    // An hour's units, give or take the second the new session took to load; never the whole batch.
    EXPECT_GE(away.Units, (1700003600 - loadedAt) / 2);
    EXPECT_LE(away.Units, (1700003600 - loadedAt) / 2 + 1);
    EXPECT_FLOAT_EQ(away.Experience, 4.0f * away.Units);
    const RecyclingState& state = scene.Manager().GameState().PlayerState.RecyclingState;
    // Units credited must also have left the slot, so none is counted twice or lost.
    EXPECT_EQ(state.ResourceItem.Count, 5000 - away.Units);
    EXPECT_FLOAT_EQ(state.Experience, away.Experience);
}

} // namespace
} // namespace Brannok
