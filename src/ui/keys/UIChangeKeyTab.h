#pragma once

#include "content/KeyExchangeOffer.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Node.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class GameManager;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

class UIDisabledButtonAlpha;

// One fixed offer of the key exchange panel: the keys given (their count red while the player holds too
// few), an arrow, the keys received, and the exchange button, usable exactly when the player can pay.
class UIChangeKeyTab : public Engine::Node {
public:
    // Size of a tab.
    static constexpr Engine::Vec2 SIZE{600, 120};
    // Colour of an affordable price.
    static constexpr Engine::Color _defaultTextColor{0.95f, 0.96f, 0.98f, 1};
    // Colour of a price the player cannot pay.
    static constexpr Engine::Color _redTextColor{0.95f, 0.35f, 0.32f, 1};

    // Builds the tab of offer number index ("ChangeKeyTab_" + index).
    explicit UIChangeKeyTab(int index);

    // Shows the offer; texts come from the localisation.
    void Init(GameManager& gameManager, UIManager& uiManager, const KeyExchangeOffer& offer);
    // Follows onKeyChanged and refreshes.
    void OnShown() override;
    // Stops following onKeyChanged.
    void OnHidden() override;
    // The price colour and the button's state.
    void Refresh();
    // The exchange button: click sound, then the exchange.
    void Change();

    // The exchange button.
    UIDisabledButtonAlpha& ChangeButton() const { return *_changeBtn; }
    // The price text.
    Engine::Text& OldKeyText() const { return *_oldKeyText; }

private:
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    KeyExchangeOffer _offer;
    Engine::Image* _oldKeyIcon = nullptr;
    Engine::Image* _newKeyIcon = nullptr;
    Engine::Text* _oldKeyText = nullptr;
    Engine::Text* _newKeyText = nullptr;
    Engine::Text* _changeText = nullptr;
    UIDisabledButtonAlpha* _changeBtn = nullptr;
    Engine::Subscription _click;
    Engine::Subscription _keyChanged;
};

} // namespace Brannok::UI
