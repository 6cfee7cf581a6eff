#include "ui/economy/EconomyTutorials.h"

#include "platform/engine/Node.h"
#include "ui/UIManager.h"
#include "ui/tutorials/TutorialController.h"
#include "ui/tutorials/TutorialScene.h"
#include "ui/tutorials/UISpotlightTutorial.h"

namespace Brannok::UI {

void EconomyTutorials::Add(UIManager& uiManager, const std::string& tutorialId, Engine::Node& target) {
    uiManager.Tutorials().Add<UISpotlightTutorial>(tutorialId,
                                                   TutorialScene::BubbleText(uiManager, tutorialId),
                                                   [&target]() -> Engine::Node* { return &target; });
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
