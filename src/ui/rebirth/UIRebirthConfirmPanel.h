#pragma once

#include <functional>

#include "platform/engine/Event.h"
#include "progression/Rebirth.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Brannok::UI {

// The question before a rebirth: what the player loses (with the amounts), what stays and what the
// rebirth gives, with a yes and a no button. Only yes runs the rebirth.
class UIRebirthConfirmPanel : public UIPanelBase {
public:
    // Name of the panel node.
    static constexpr const char* NAME = "RebirthConfirmPanel";

    // Builds the hidden panel.
    UIRebirthConfirmPanel();

    // Wires the buttons.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Opens with the changes of a rebirth now; onAccept runs after the panel closes on yes.
    void Open(const Rebirth::Summary& summary, std::function<void()> onAccept);
    // Opens as last filled.
    void Open() override { UIPanelBase::Open(); }

    // The lost list.
    Engine::Text& LoseText() const { return *_loseText; }
    // The gained list.
    Engine::Text& GainText() const { return *_gainText; }
    // The yes button.
    Engine::Button& YesButton() const { return *_yesButton; }
    // The no button.
    Engine::Button& NoButton() const { return *_noButton; }

private:
    void Answer(bool accepted);

    UIManager* _uiManager = nullptr;
    Engine::Text* _title = nullptr;
    Engine::Text* _loseTitle = nullptr;
    Engine::Text* _loseText = nullptr;
    Engine::Text* _keepTitle = nullptr;
    Engine::Text* _keepText = nullptr;
    Engine::Text* _gainTitle = nullptr;
    Engine::Text* _gainText = nullptr;
    Engine::Button* _yesButton = nullptr;
    Engine::Button* _noButton = nullptr;
    std::function<void()> _onAccept;
    Engine::SubscriptionBag _clicks;
};

} // namespace Brannok::UI
