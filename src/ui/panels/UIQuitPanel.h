#pragma once

#include "platform/engine/Event.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Brannok::UI {

// The small "quit the game?" question Esc asks when no panel is open: quitting asks the application
// to quit (the same request closing the window makes), keeping on playing closes the question.
class UIQuitPanel : public UIPanelBase {
public:
    // Name of the panel node.
    static constexpr const char* NAME = "QuitPanel";

    // Builds the hidden panel.
    UIQuitPanel();

    // Translates the texts and wires the buttons (and the backdrop, which keeps playing).
    void Init(GameManager& gameManager, UIManager& uiManager) override;

    // The button that quits.
    Engine::Button& QuitButton() const { return *_quitButton; }
    // The button that closes the question.
    Engine::Button& KeepPlayingButton() const { return *_keepPlayingButton; }

private:
    UIManager* _uiManager = nullptr;
    Engine::Text* _question = nullptr;
    Engine::Button* _quitButton = nullptr;
    Engine::Button* _keepPlayingButton = nullptr;
    Engine::SubscriptionBag _clicks;
};

} // namespace Brannok::UI
