#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/AppContext.h"
#include "app/GameLaunch.h"
#include "app/ScriptDriver.h"
#include "core/GameManager.h"
#include "core/GameManagerHarness.h"
#include "core/GameScene.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GatedRenderDevice.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SdlRenderDevice.h"
#include "ui/UILauncherScreen.h"
#include "ui/UIManager.h"

namespace Brannok::Testing {

// The whole game as the program starts it (launcher screen, game scene, interface) on a manual clock
// with a fixed trusted time, in a data folder that can outlive one run; a script driver clicks through
// the real input path and takes screenshots on the headless renderer.
class ServicesGame {
public:
    // Starts the game in the folder and runs until the launcher has handed over.
    explicit ServicesGame(std::shared_ptr<TempDir> folder = std::make_shared<TempDir>())
        : dir(std::move(folder)) {
        options.dataDir = dir->Path();
        options.contentDir = BRANNOK_CONTENT_DIR;
        options.timeSource = "fixed:1700000000";
        runtime.SetRenderDevice(&gated);
        canvas = &runtime.Root().Add<Engine::Node>("Canvas");
        canvas->Size = {720, 1280};
        canvas->Add<UI::UILauncherScreen>(audio);
        driver = std::make_unique<ScriptDriver>(runtime, &gated, out);
        AppContext context{options, runtime, *canvas, &gated, audio, driver.get()};
        GameLaunch::Start(context);
        scene = dynamic_cast<GameScene*>(canvas->Find("GameScene"));
        for (int frame = 0; frame < 600 && canvas->Find(UI::UILauncherScreen::NAME)->ActiveSelf(); ++frame) {
            runtime.AdvanceFrames(1);
        }
    }

    // Runs driver commands, one a line; true when all passed (the output is in `out`).
    bool Run(const std::string& script) {
        std::istringstream in(script);
        return driver->Run(in);
    }
    // The interface root.
    UIManager& Ui() const { return *dynamic_cast<UIManager*>(canvas->Find(UIManager::NAME)); }
    // A panel of the interface.
    template <class T> T& Panel() const { return *Ui().Panel<T>(); }
    // The live game state.
    GameState& State() const { return scene->Manager().GameState(); }

    std::shared_ptr<TempDir> dir;
    AppOptions options;
    Engine::Runtime runtime{true};
    std::unique_ptr<Engine::SdlRenderDevice> device = Engine::SdlRenderDevice::CreateHeadless();
    Engine::GatedRenderDevice gated{*device}; // draws only for screenshots, like the headless program
    Engine::Audio audio;
    Engine::Node* canvas = nullptr;
    std::ostringstream out;
    std::unique_ptr<ScriptDriver> driver;
    GameScene* scene = nullptr;
};

} // namespace Brannok::Testing
