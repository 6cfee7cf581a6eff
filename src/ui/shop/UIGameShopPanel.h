#pragma once

#include <array>

#include "economy/GameShop.h"
#include "platform/engine/Event.h"
#include "ui/widgets/UIElement.h"

namespace Engine {
class Text;
}

namespace Brannok::UI {

class UIDisabledButtonAlpha;
class UIShopItemTab;

// The game shop page: the four offers, the time until new offers come by themselves and the paid
// refresh, which asks for confirmation and is disabled without the money.
class UIGameShopPanel : public UIElement {
public:
    // Message of the refresh confirmation.
    static constexpr const char* UPDATE_ITEMS_KEY = "update_game_shop";
    // The confirmation's accept button.
    static constexpr const char* YES_KEY = "yes";
    // The confirmation's decline button.
    static constexpr const char* NO_KEY = "no";

    // Builds the page over the game shop rules (which must outlive it).
    explicit UIGameShopPanel(GameShop& shop);

    // Fills the offers (making them when fewer than four are stored) and wires the refresh.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Follows the money, tries the scheduled refresh and starts the shop's tutorial.
    void OnShown() override;
    // Stops following the money.
    void OnHidden() override;
    // Shows the time to the next offers and regenerates them when it has come.
    void Update(float dt) override;
    // Refreshes every offer and the refresh button.
    void Refresh();
    // The refresh button's press: counts it and asks for confirmation.
    void OnUpdateButton();

    // The offer rows.
    const std::array<UIShopItemTab*, GameShop::OFFER_COUNT>& ShopItemTabs() const { return _shopItemTabs; }
    // The refresh button.
    UIDisabledButtonAlpha& UpdateButton() const { return *_updateButton; }
    // The timer text.
    Engine::Text& TimerText() const { return *_timerText; }

private:
    void ShowOffers();
    void TryAutoUpdate();

    GameShop& _shop;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    std::array<UIShopItemTab*, GameShop::OFFER_COUNT> _shopItemTabs{};
    UIDisabledButtonAlpha* _updateButton = nullptr;
    Engine::Text* _updatePriceText = nullptr;
    Engine::Text* _timerText = nullptr;
    Engine::SubscriptionBag _wires;
    Engine::Subscription _moneyChanged;
};

} // namespace Brannok::UI
