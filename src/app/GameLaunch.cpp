#include "app/GameLaunch.h"

#include "app/AppContext.h"
#include "app/BackupCommands.h"
#include "app/GameCommands.h"
#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "core/GameScene.h"
#include "core/GameSceneOptions.h"
#include "platform/engine/Node.h"
#include "services/LauncherController.h"
#include "ui/UILauncherScreen.h"
#include "ui/UIManager.h"

namespace Brannok {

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
    }
    auto& session = scene.Add<GameSession>(scene, context.canvas, context.audio, context.script);
    scene.SetLoadedCheck([&session] { return session.IsReady(); });
    if (auto* launcher =
            dynamic_cast<UI::UILauncherScreen*>(context.canvas.Find(UI::UILauncherScreen::NAME))) {
        // Stays above the game, block objects and overlay layers included, until it hands over.
        launcher->SetAsLastSibling();
        launcher->SortingOrder = UIManager::OVERLAY_ORDER + 1000;
        scene.Launcher().SetView(launcher);
    }
}

} // namespace Brannok
