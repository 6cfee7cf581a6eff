#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "core/GameManager.h"
#include "core/GameManagerHarness.h"
#include "core/GameScene.h"
#include "mining/CaveController.h"
#include "mining/MiningSystem.h"
#include "mining/Pickaxe.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Button.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Runtime.h"
#include "ui/UIManager.h"
#include "ui/cave/UICaveScreen.h"
#include "ui/gifts/UIBonusBox.h"

namespace Brannok {
namespace {

// Minutes of the real game (scene, interface and loop) at a frame rate, counting what the per-second rules
// gave: blocks destroyed by the automatic and the held hits (each hit destroys one block), or the
// storage's experience, the bonus boxes shown and when the ad gift came.
struct Minutes {
    int blocks = 0;
    int experience = 0;
    int bonusBoxes = 0;
    double giftAt = -1;
};

Minutes Play(int framesPerSecond, bool mining, int minutes) {
    Testing::TempDir data;
    Engine::Runtime runtime(true);
    Engine::Node& canvas = runtime.Root().Add<Engine::Node>("Canvas");
    canvas.Size = Engine::Node::CANVAS_SIZE;
    GameSceneOptions options;
    options.dataDir = data.Path();
    options.contentDir = BRANNOK_CONTENT_DIR;
    options.timeSource = "fixed:1700000000";
    Engine::Audio audio;
    GameScene& scene = GameScene::Create(canvas, options);
    auto& session = scene.Add<GameSession>(scene, canvas, audio, nullptr);
    runtime.Advance(2);
    EXPECT_TRUE(session.IsReady());
    GameManager& game = scene.Manager();
    PlayerState& player = game.GameState().PlayerState;
    for (const char* id :
         {"top_panel_tutorial", "main_buttons_tutorial", "key_panel_tutorial", "navigation_panel_tutorial",
          "inventory_tutorial", "upgrades_tutorial", "tasks_tutorial", "cave_upgrade_tutorial",
          "shop_tutorial", "eye_button_tutorial"}) {
        game.OnTutorialCompleted(id);
    }
    auto& cave = *session.Ui().ScreenAs<UI::UICaveScreen>(UI::NavigationButtonType::Cave);
    cave.CanShowGift = true;
    CaveController& controller = session.Mining().Controller();
    if (mining) {
        // A pickaxe that breaks every block at one hit, the top auto-click level (360 a minute) and a held
        // touch of 300 hits a minute.
        player.PickaxeState->DamageLevel = 1000;
        game.Pickaxe->AddAutoClick(30);
        for (RebirthUpgradeState& upgrade : player.RebirthUpgradeStates) {
            if (upgrade.Id == "hold_click_speed") {
                upgrade.Level = 5;
            }
        }
        controller.UpdateCurrentDamage();
        controller.OnPointerDown(Engine::PointerEvent{});
    } else {
        player.StorageState.ExperiencePerSecond = 2.5f;
    }
    const int blocksBefore = player.Stats.BlockDestroyed;
    const int experienceBefore = player.Experience;
    Minutes result;
    bool boxShown = false;
    const int frames = minutes * 60 * framesPerSecond;
    for (int frame = 1; frame <= frames; ++frame) {
        runtime.Frame(1.0f / static_cast<float>(framesPerSecond));
        const bool shown = cave.BonusBox().ActiveSelf();
        result.bonusBoxes += shown && !boxShown ? 1 : 0;
        boxShown = shown;
        if (result.giftAt < 0 && cave.HaveGift()) {
            result.giftAt = static_cast<double>(frame) / framesPerSecond;
        }
    }
    result.blocks = player.Stats.BlockDestroyed - blocksBefore;
    result.experience = player.Experience - experienceBefore;
    return result;
}

TEST(FrameRate, EveryPerSecondRuleGivesTheSameInAGameMinuteAtAnyFrameRate) {
    for (const int fps : {30, 60, 144}) {
        // 360 automatic and 300 held hits a minute, the first held one a quarter second in.
        EXPECT_NEAR(Play(fps, true, 3).blocks, 3 * (360 + 300), 2) << fps << " frames a second";
        // 2.5 experience a second, a bonus box every 120-300 s and the gift after five minutes.
        const Minutes timers = Play(fps, false, 6);
        EXPECT_NEAR(timers.experience, 6 * 60 * 2.5, 1) << fps << " frames a second";
        EXPECT_GE(timers.bonusBoxes, 1) << fps << " frames a second";
        EXPECT_NEAR(timers.giftAt, 300, 0.05) << fps << " frames a second";
    }
}

} // namespace
} // namespace Brannok
