/*
 * Each command is a callback that the script driver runs later, finding the tutorial controller
 * and the game manager at that moment. A command that cannot do its work throws a Failure with a
 * sentence, and otherwise returns its answer as text, empty when there is nothing to tell.
 */
#include "app/TutorialCommands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/ScriptDriver.h"
#include "core/GameManager.h"
#include "ui/UIManager.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/tutorials/TutorialController.h"
#include "ui/tutorials/UITutorialTab.h"

namespace Brannok {

void TutorialCommands::Register(ScriptDriver& driver, UIManager& uiManager) {
    driver.RegisterCommand("complete-tutorial", [&uiManager](const ScriptDriver::Command& command) {
        ScriptDriver::Need(command, 1, "complete-tutorial ID... | all");
        GameManager* gameManager = uiManager.GetGameManager();
        if (gameManager == nullptr) {
            throw ScriptDriver::Failure("the game has not started yet");
        }
        TutorialController& controller = TutorialController::Ensure();
        // Every listed id is recorded first, so finishing one never starts another of the list (a chain
        // like the first key's), whatever order they are given in.
        std::vector<std::string> ids = command.args;
        // The word counts only when it stands alone; beside other ids it is taken as an id.
        if (ids.size() == 1 && ids[0] == "all") {
            // Every tutorial of the scene, for scripts that are about something else.
            ids.clear();
            for (const auto& [id, tutorial] : controller.Tutorials) {
                ids.push_back(id);
            }
        }
        // A reference into the live game state, so what is added here is what SaveGame stores
        // below.
        std::vector<std::string>& completed = gameManager->GameState().PlayerState.CompletedTutorialsIds;
        for (const std::string& id : ids) {
            // An id already recorded, or given twice, is kept once in the list, yet the loop below
            // still completes it each time it is named.
            if (std::find(completed.begin(), completed.end(), id) == completed.end()) {
                completed.push_back(id);
            }
        }
        for (const std::string& id : ids) {
            // Checked again before each id, because completing the one before may have started a
            // tutorial. A failure here skips the placing of tabs and the save below.
            if (controller.TutorialPlaying) {
                throw ScriptDriver::Failure("a tutorial is playing; wait for it before completing " + id);
            }
            controller.OnTutorialCompleted(id);
        }
        UI::UITutorialTab::PlaceAll(uiManager, *gameManager);
        gameManager->SaveGame();
        return std::string{};
    });
    driver.RegisterCommand("start-tutorial", [](const ScriptDriver::Command& command) {
        ScriptDriver::Need(command, 1, "start-tutorial ID");
        TutorialController& controller = TutorialController::Ensure();
        controller.StartTutorial(command.args[0]);
        // Success is judged by which tutorial is current afterwards, so a refused start and a
        // different tutorial still running both fail.
        if (controller.CurrentTutorial() == nullptr ||
            controller.CurrentTutorial()->TutorialId() != command.args[0]) {
            throw ScriptDriver::Failure("tutorial " + command.args[0] + " did not start");
        }
        return std::string{};
    });
    driver.RegisterCommand("current-screen", [&uiManager](const ScriptDriver::Command&) {
        const UI::UIScreenBase* screen = uiManager.CurrentPanel();
        return screen != nullptr ? screen->Name() : std::string("none");
    });
}

} // namespace Brannok
