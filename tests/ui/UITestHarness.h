#pragma once

#include <string>
#include <vector>

#include "core/GameManagerHarness.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Synth.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/tutorials/TutorialController.h"

namespace Brannok::Testing {

// A started new game with the UI manager built and initialised under a canvas-sized node of the
// runtime's root, as in the game; the sounds played are recorded by clip name.
class UITestHarness {
public:
    UITestHarness() : localization(std::string(BRANNOK_CONTENT_DIR) + "/Localization") {
        for (const auto& [name, recipe] : Engine::Synth::GameRecipes()) {
            audio.AddClip(name, recipe);
        }
        played = audio.onPlayed.Subscribe([this](const std::string& clip) { sounds.push_back(clip); });
        game.Start();
        // Laid out on the game's canvas, as in the game.
        auto& canvas = game.runtime.Root().Add<Engine::Node>("Canvas");
        canvas.Size = Engine::Node::CANVAS_SIZE;
        ui = &canvas.Add<UIManager>(UIManager::Services{audio, localization, game.random});
    }

    // Initialises the UI (after tests have registered what they need) and runs one frame.
    void Init() {
        ui->Init(*game.manager, nullptr);
        game.runtime.AdvanceFrames(1);
    }

    // Records a tutorial as completed the way a finished tutorial does.
    void Complete(const std::string& tutorialId) {
        TutorialController::Ensure().onTutorialCompleted.Raise(tutorialId);
    }

    GameManagerHarness game;
    Engine::Audio audio;
    Localization::Localization localization;
    UIManager* ui = nullptr;
    std::vector<std::string> sounds;
    Engine::Subscription played;
};

} // namespace Brannok::Testing
