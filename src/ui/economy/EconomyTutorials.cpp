/*
 * Registers the economy pages' tutorials and starts them on request. Targets are stored as lookups
 * that check the node's lifetime, not as bare pointers.
 */
#include "ui/economy/EconomyTutorials.h"

#include "platform/engine/Node.h"
#include "ui/UIManager.h"
#include "ui/tutorials/PanelTutorial.h"
#include "ui/tutorials/TutorialController.h"

namespace Brannok::UI {

namespace {

// Finds the node while it lives.
std::function<Engine::Node*()> While(Engine::Node* node) {
    // An empty function means no element was given, which differs from a lookup that returns null
    // because its node has died.
    if (node == nullptr) {
        return nullptr;
    }
    // The weak pointer watches the node without keeping it alive.
    const std::weak_ptr<const void> alive = node->Lifetime();
    return [node, alive]() -> Engine::Node* { return alive.expired() ? nullptr : node; };
}

} // namespace

void EconomyTutorials::Add(UIManager& uiManager, const std::string& tutorialId, Engine::Node& target,
                           Engine::Node* beside) {
    uiManager.Tutorials().Add<PanelTutorial>(
        tutorialId, TutorialTarget{"the control " + tutorialId + " explains", While(&target), While(beside)});
}

void EconomyTutorials::TryStart(UIManager& uiManager, const std::string& tutorialId,
                                const Engine::Node& target) {
    TutorialController* tutorials = TutorialController::Instance();
    // The null test must stay first, since the next two tests use the pointer. A refused start is
    // not queued; the page has to ask again.
    if (tutorials == nullptr || tutorials->TutorialPlaying || tutorials->TutorialCompleted(tutorialId) ||
        uiManager.HaveOverlayPanel() || !target.ActiveInHierarchy()) {
        return;
    }
    tutorials->StartTutorial(tutorialId);
}

} // namespace Brannok::UI
