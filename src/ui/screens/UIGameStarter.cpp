/*
 * Creates the UI manager at once but delays its Init and ShowGame until the scene has started.
 * Features and script commands are registered before both, whichever way is taken: directly when
 * the scene is already started, or in a task that waits for it. The caller may therefore get back
 * a manager that is not initialised yet.
 */
#include "ui/screens/UIGameStarter.h"

#include "core/GameManager.h"
#include "core/GameScene.h"
#include "platform/engine/Task.h"
#include "ui/tutorials/TutorialCommands.h"

namespace Brannok::UI {

namespace {

// The pointers are copied into the coroutine, so both objects must outlive the wait.
Engine::Task InitWhenLoaded(UIManager* uiManager, GameScene* scene) {
    auto loaded = [scene] { return scene->IsStarted(); };
    co_await Engine::WaitUntil(loaded);
    GameManager& gameManager = scene->Manager();
    uiManager->Init(gameManager, gameManager.CaveController);
    uiManager->ShowGame();
}

} // namespace

UIManager& UIGameStarter::Start(Engine::Node& canvas, GameScene& scene, UIManager::Services services,
                                ScriptDriver* script,
                                const std::function<void(UIManager&)>& registerFeatures) {
    auto& uiManager = canvas.Add<UIManager>(services);
    if (registerFeatures) {
        registerFeatures(uiManager);
    }
    if (script != nullptr) {
        TutorialCommands::Register(*script, uiManager);
    }
    if (scene.IsStarted()) {
        GameManager& gameManager = scene.Manager();
        uiManager.Init(gameManager, gameManager.CaveController);
        uiManager.ShowGame();
    } else {
        uiManager.StartTask(InitWhenLoaded(&uiManager, &scene));
    }
    return uiManager;
}

} // namespace Brannok::UI
