#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class GameManager;
class GameShop;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

class UIDisabledButtonAlpha;

// One offer of the game shop: icon, name, units left, the price of one unit (the price charged) and
// the buy button, which buys one unit and is disabled without the money or the stock.
class UIShopItemTab : public Engine::Node {
public:
    // Size of an offer row.
    static constexpr Engine::Vec2 TAB_SIZE{660, 150};

    // Builds the empty row of the offer at an index.
    UIShopItemTab(std::string name, int index);

    // Keeps the rules and wires the buttons.
    void Init(GameManager& gameManager, UIManager& uiManager, GameShop& shop);
    // Shows the offer at the tab's index (nothing when it or its item is gone).
    void SetOffer();
    // Shows the units left and whether the buy button can be pressed.
    void Refresh();
    // Refreshes price and name when shown again.
    void OnShown() override;
    // Buys one unit when allowed.
    void Buy();

    // The price of one unit of the offer (after the rebirth discount); 0 without an offer.
    int Price() const;
    // The buy button.
    UIDisabledButtonAlpha& BuyButton() const { return *_buyButton; }
    // The info button.
    Engine::Button& InfoButton() const { return *_infoButton; }
    // The units-left text.
    Engine::Text& CountText() const { return *_countText; }
    // The price text.
    Engine::Text& PriceText() const { return *_priceText; }
    // The name text.
    Engine::Text& NameText() const { return *_nameText; }

private:
    int _index;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    GameShop* _shop = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Text* _countText = nullptr;
    Engine::Text* _nameText = nullptr;
    Engine::Text* _priceText = nullptr;
    Engine::Button* _infoButton = nullptr;
    UIDisabledButtonAlpha* _buyButton = nullptr;
    Engine::SubscriptionBag _clicks;
};

} // namespace Brannok::UI
