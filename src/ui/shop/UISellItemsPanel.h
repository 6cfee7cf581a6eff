#pragma once

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "ui/widgets/UIElement.h"

namespace Engine {
class ScrollView;
class Text;
} // namespace Engine

namespace Brannok {
class Selling;
}

namespace Brannok::UI {

class UIBackpackFilterButton;
class UISellItemTab;

// The selling page of the shop: the backpack's filters over the inventory stacks with what one unit
// sells for. Selling a stack of one sells it at once; a larger stack asks for a count (1 to the
// stack's count). The list is rebuilt when the page is shown and after each sale.
class UISellItemsPanel : public UIElement {
public:
    // Builds the page over the selling rules (which must outlive it).
    explicit UISellItemsPanel(Selling& selling);
    ~UISellItemsPanel() override;

    // Wires the filters.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Forgets a pending sale and relists.
    void OnShown() override;
    // Lists the stacks of the selected categories in inventory order.
    void UpdateItems();
    // Offers a row's stack: sells one unit at once, or asks how many of a larger stack.
    void OfferItem(UISellItemTab& tab);
    // Sells count units of the pending stack and relists; when the player keeps the question before
    // selling on, asks first (count, item and price) and sells only on yes.
    void Sell(int count);

    // The rows shown now, in list order.
    std::vector<UISellItemTab*> ShownTabs() const;
    // The filter buttons in category order.
    const std::vector<UIBackpackFilterButton*>& FilterButtons() const { return _filterButtons; }
    // The text shown when the inventory is empty.
    Engine::Text& NoItemsText() const { return *_noItemsText; }

private:
    // Question and button terms of the sale question (under "Info/").
    static constexpr const char* SELL_QUESTION_KEY = "sell_items_question";
    static constexpr const char* SELL_KEY = "sell";
    static constexpr const char* CANCEL_KEY = "cancel";

    UISellItemTab& TabAt(std::size_t index);
    // Sells count units of the pending stack and relists.
    void SellPending(int count);

    Selling& _selling;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    std::vector<UIBackpackFilterButton*> _filterButtons;
    Engine::ScrollView* _list = nullptr;
    Engine::Text* _noItemsText = nullptr;
    std::vector<UISellItemTab*> _tabs;
    std::string _pendingId;
    std::string _pendingCustomValue;
    bool _hasPending = false;
};

} // namespace Brannok::UI
