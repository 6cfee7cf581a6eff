#include "ui/economy/EconomyTutorials.h"

#include "platform/engine/Node.h"
#include "ui/UIManager.h"
#include "ui/tutorials/PanelTutorial.h"
#include "ui/tutorials/TutorialController.h"

namespace Brannok::UI {

void EconomyTutorials::Add(UIManager& uiManager, const std::string& tutorialId, Engine::Node& target) {
    const std::weak_ptr<const void> alive = target.Lifetime();
    uiManager.Tutorials().Add<PanelTutorial>(
        tutorialId, TutorialTarget{"the control " + tutorialId + " explains",
                                   [&target, alive]() -> Engine::Node* { return alive.expired() ? nullptr : &target; }});
}

void EconomyTutorials::TryStart(UIManager& uiManager, const std::string& tutorialId,
                                const Engine::Node& target) {
    TutorialController* tutorials = TutorialController::Instance();
    if (tutorials == nullptr || tutorials->TutorialPlaying || tutorials->TutorialCompleted(tutorialId) ||
        uiManager.HaveOverlayPanel() || !target.ActiveInHierarchy()) {
        return;
    }
    tutorials->StartTutorial(tutorialId);
}

} // namespace Brannok::UI
