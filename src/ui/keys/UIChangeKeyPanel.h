#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Brannok::UI {

class UIChangeKeyTab;

// The key exchange panel, opened from the cave screen: one UIChangeKeyTab per fixed offer of the content
// (Scene/KeyExchange), in content order. Exchanges are kept by the game's next save.
class UIChangeKeyPanel : public UIPanelBase {
public:
    // Name of the panel's node.
    static constexpr const char* NAME = "ChangeKeyPanel";

    // Builds the hidden panel.
    UIChangeKeyPanel();
    ~UIChangeKeyPanel() override;

    // Wires the close buttons and makes and initialises one tab per offer.
    void Init(GameManager& gameManager, UIManager& uiManager) override;

    // The offer tabs in content order.
    const std::vector<UIChangeKeyTab*>& ChangeKeyTabs() const { return _tabs; }
    // The close button.
    Engine::Button& CloseButton() const { return *_closeButton; }

private:
    UIManager* _uiManager = nullptr;
    Engine::Text* _title = nullptr;
    Engine::Text* _hint = nullptr;
    Engine::Button* _closeButton = nullptr;
    std::vector<UIChangeKeyTab*> _tabs;
    Engine::SubscriptionBag _wires;
};

} // namespace Brannok::UI
