#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "mining/CaveController.h"
#include "mining/MiningSystem.h"
#include "mining/pools/ObjectPoolManager.h"
#include "platform/engine/SdlRenderDevice.h"
#include "ui/UITestHarness.h"
#include "ui/cave/CaveScreenSetup.h"
#include "ui/cave/UICavePresentation.h"
#include "ui/cave/UICaveScreen.h"
#include "ui/caves/GameManagerCaveActions.h"
#include "ui/effects/UIFeedback.h"

namespace Brannok::Testing {

// A new game mining the first cave with the whole cave screen and its feedback, its first tutorials
// done, drawn by the headless software renderer. Setting BRANNOK_SHOTS to a folder makes Shot() write
// the frames there as PNG pictures (for looking at the effects); otherwise Shot() only draws.
class CaveFeelScene {
public:
    CaveFeelScene() : actions(*harness.game.manager) {
        harness.game.runtime.SetRenderDevice(device.get());
        for (const char* id : {"top_panel_tutorial", "main_buttons_tutorial", "key_panel_tutorial",
                               "navigation_panel_tutorial", "inventory_tutorial", "depth_bar_tutorial"}) {
            manager().GameState().PlayerState.CompletedTutorialsIds.emplace_back(id);
        }
        screen = &UI::CaveScreenSetup::Register(*harness.ui, actions);
        presentation = std::make_unique<UI::UICavePresentation>(*harness.ui, *screen);
        mining = std::make_unique<MiningSystem>(manager(), *harness.ui->Parent());
        mining->Init(*presentation);
        harness.ui->Init(manager(), &mining->Controller());
        mining->Controller().SpawnRandomBlock();
        harness.ui->ShowGame();
        harness.game.runtime.Advance(UIManager::LAUNCH_FADE_TIME + 0.1);
    }

    GameManager& manager() const { return *harness.game.manager; }
    CaveController& controller() const { return mining->Controller(); }
    UI::UIFeedback& feedback() const { return harness.ui->Feedback(); }
    ObjectPoolManager& pools() const { return harness.ui->Pools(); }
    const ObjectPool& Pool(PoolName name) const { return *pools().FindPool(name); }
    void Advance(double seconds) { harness.game.runtime.Advance(seconds); }

    // Draws the frame, and writes it as NAME.png when BRANNOK_SHOTS names a folder.
    void Shot(const std::string& name) {
        harness.game.runtime.Render();
        if (const char* folder = std::getenv("BRANNOK_SHOTS")) {
            device->SaveScreenshot(std::string(folder) + "/" + name + ".png");
        }
    }

    std::unique_ptr<Engine::SdlRenderDevice> device = Engine::SdlRenderDevice::CreateHeadless();
    UITestHarness harness;
    UI::GameManagerCaveActions actions;
    UI::UICaveScreen* screen = nullptr;
    std::unique_ptr<UI::UICavePresentation> presentation;
    std::unique_ptr<MiningSystem> mining;
};

} // namespace Brannok::Testing
