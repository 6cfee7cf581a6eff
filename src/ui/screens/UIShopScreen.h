#pragma once

#include "platform/engine/Event.h"
#include "ui/screens/UIScreenFrame.h"

namespace Engine {
class Text;
}

namespace Brannok::UI {

// The shop screen's frame: the player's money at the top and the shop window the offers fill when the
// selling and game-shop features join it.
class UIShopScreen : public UIScreenFrame {
public:
    // Builds the empty frame.
    UIShopScreen();

    // Shows the money and follows its changes.
    void Init(GameManager& gameManager, UIManager& uiManager) override;

    // The money text.
    Engine::Text& MoneyText() const { return *_moneyText; }
    // The window the offers are put in.
    Engine::Node& OffersWindow() const { return *_offers; }

private:
    Engine::Text* _moneyText = nullptr;
    Engine::Text* _moneyLabel = nullptr;
    Engine::Text* _offersTitle = nullptr;
    Engine::Node* _offers = nullptr;
    Engine::Subscription _moneyChanged;
};

} // namespace Brannok::UI
