/*
 * Polls the keyboard each frame and turns a press into a toggle of the key help panel, which it
 * looks up through the UI manager on each press instead of keeping a pointer.
 */
#include "ui/comfort/UIKeyHelpShortcut.h"

#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "ui/UIManager.h"
#include "ui/comfort/UIKeyHelpPanel.h"
#include "ui/tutorials/TutorialController.h"

namespace Brannok::UI {

UIKeyHelpShortcut::UIKeyHelpShortcut(UIManager& uiManager)
    : Engine::Node("KeyHelpShortcut"), _uiManager(uiManager) {}

void UIKeyHelpShortcut::Update(float dt) {
    Engine::Node::Update(dt);
    // The keys first: looking the panel up costs a search every frame, and most frames press nothing.
    Engine::Runtime* runtime = GetRuntime();
    if (runtime == nullptr) {
        return;
    }
    const Engine::Input& input = runtime->GetInput();
    if (!input.IsKeyPressedThisFrame(Engine::Key::F1) &&
        !input.IsKeyPressedThisFrame(Engine::Key::Question)) {
        return;
    }
    UIKeyHelpPanel* help = _uiManager.Panel<UIKeyHelpPanel>();
    if (help == nullptr || _uiManager.GetGameManager() == nullptr) {
        return;
    }
    // Closing comes before the tutorial check, so a help panel already open can still be shut
    // while a tutorial plays.
    if (help->IsOpened()) {
        help->Close();
        return;
    }
    const TutorialController* tutorials = TutorialController::Instance();
    // A missing controller counts as no tutorial playing.
    if (tutorials == nullptr || !tutorials->TutorialPlaying) {
        _uiManager.ButtonClickSound();
        help->Open();
    }
}

} // namespace Brannok::UI
