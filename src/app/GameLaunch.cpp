/*
 * Builds the game scene from the app's options and connects everything that depends on it, in a
 * fixed order. The scene comes first because the script commands, the recorder and the session all
 * take references to its services. The session is added next, and the scene's loaded check then
 * reads the session's ready flag. The launcher view is attached last, once that check is in place.
 */
#include "app/GameLaunch.h"

#include "app/AppContext.h"
#include "app/BackupCommands.h"
#include "app/GameCommands.h"
#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "app/SessionRecorder.h"
#include "app/TimeCommands.h"
#include "core/GameScene.h"
#include "core/GameSceneOptions.h"
#include "platform/engine/Node.h"
#include "services/BackendManager.h"
#include "services/LauncherController.h"
#include "services/ServerTimeManager.h"
#include "ui/UILauncherScreen.h"
#include "ui/UIManager.h"

namespace Brannok {

namespace {

// The recording learns the trusted time when it arrives, and writes no user id and no key of the scene.
void WatchForRecording(SessionRecorder& recorder, const GameScene& scene) {
    const ServerTimeManager& time = scene.ServerTime();
    // The lambda keeps a reference to the scene's time service, so it must not be called once the
    // scene is gone. An empty optional means there is no trusted time yet.
    recorder.WatchTrustedTime([&time]() -> std::optional<RecordingHeader::TrustedTime> {
        if (!time.HasTime()) {
            return std::nullopt;
        }
        return RecordingHeader::TrustedTime{time.CurrentTime(), time.InitializationServerTime()};
    });
    recorder.Conceal(scene.Backend().UserId(), "<user-id>");
    const Brannok::Config& config = scene.Config();
    for (const std::string& secret :
         {config.Hash, config.BackendUser, config.BackendPassword, config.AnalyticsKey}) {
        recorder.Conceal(secret, "<secret>");
    }
}

} // namespace

void GameLaunch::Start(AppContext& context) {
    GameSceneOptions sceneOptions;
    sceneOptions.dataDir = context.options.dataDir;
    sceneOptions.contentDir = context.options.contentDir;
    sceneOptions.timeSource = context.options.timeSource;
    sceneOptions.configFile = context.options.configFile;
    GameScene& scene = GameScene::Create(context.canvas, sceneOptions);
    if (context.script != nullptr) {
        GameCommands::Register(*context.script, scene.Manager());
        BackupCommands::Register(*context.script, scene.Manager());
        TimeCommands::Register(*context.script, context.runtime, scene.ServerTime());
    }
    if (context.recorder != nullptr) {
        WatchForRecording(*context.recorder, scene);
    }
    auto& session = scene.Add<GameSession>(scene, context.canvas, context.audio, context.script);
    // The flag turns true only at the end of the session's start coroutine, so a started scene
    // alone does not count as loaded.
    scene.SetLoadedCheck([&session] { return session.IsReady(); });
    // Without a launcher node on the canvas, or with a node of another type under that name, the
    // cast gives null and the game starts with no launcher view.
    if (auto* launcher =
            dynamic_cast<UI::UILauncherScreen*>(context.canvas.Find(UI::UILauncherScreen::NAME))) {
        // Stays above the game, block objects and overlay layers included, until it hands over.
        launcher->SetAsLastSibling();
        launcher->SortingOrder = UIManager::OVERLAY_ORDER + 1000;
        scene.Launcher().SetView(launcher);
    }
}

} // namespace Brannok
