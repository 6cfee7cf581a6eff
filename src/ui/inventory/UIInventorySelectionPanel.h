#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/ItemData.h"
#include "platform/engine/Event.h"
#include "ui/inventory/SelectItemsType.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine
namespace Brannok {
struct ItemState;
}

namespace Brannok::UI {

class UIBackpackFilterButton;
class UIInventoryItemList;

// A pop-up that lets the player pick one inventory stack for another feature (a quick slot, a geode
// slot, a rune socket, the rune upgrade). It lists the inventory like the backpack, with its own
// filters, and dims the rows the caller's rule does not accept. Taking a row closes the panel and hands
// the stack to the caller. Add it with UIManager::AddPanel; find it with UIManager::Panel<>().
class UIInventorySelectionPanel : public UIPanelBase {
public:
    // Seconds the panel fades in.
    static constexpr float SHOW_FADE_TIME = 0.25f;
    // Seconds the panel fades out.
    static constexpr float HIDE_FADE_TIME = 0.5f;

    // What is done with the taken stack.
    using OnItemTakeCallback = std::function<void(const ItemState&)>;

    // Builds the hidden panel.
    UIInventorySelectionPanel();
    ~UIInventorySelectionPanel() override;

    // Wires the close button and the filters and initialises the list.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Opens for items whose definition's CanUse equals canUseItem.
    void Open(OnItemTakeCallback onItemTake, bool canUseItem);
    // Opens for items of these ids.
    void Open(OnItemTakeCallback onItemTake, std::vector<std::string> itemIds);
    // Opens for items of these kinds.
    void Open(OnItemTakeCallback onItemTake, std::vector<ItemType> itemTypes);
    // Opens for items of these kinds or of these ids.
    void Open(OnItemTakeCallback onItemTake, std::vector<ItemType> itemTypes,
              std::vector<std::string> itemIds);
    // Opens as last set up.
    void Open() override;
    // Replaces the title the last Open put up (a general "choose an item") with what the choice is for.
    void SetTitle(const std::string& title);
    // Plays the close animation, takes input away and fades out over 0.5 s.
    void Close() override;
    // Closes, then hands the stack to the stored callback.
    void OnItemTake(const ItemState& itemState);
    // True when the stored rule accepts an item of the definition.
    bool CanTake(const ItemData& definition) const;
    // Relists the inventory under the stored rule.
    void UpdateItems();

    // The stored rule's form.
    SelectItemsType SelectType() const { return _selectItemsType; }
    // The list of rows.
    UIInventoryItemList& Items() const { return *_items; }
    // The filter buttons in category order.
    const std::vector<UIBackpackFilterButton*>& FilterButtons() const { return _filterButtons; }
    // The close button.
    Engine::Button& CloseButton() const { return *_closeButton; }

private:
    // Stores the callback and opens with the list filled.
    void OpenWith(OnItemTakeCallback onItemTake);

    UIManager* _uiManager = nullptr;
    UIInventoryItemList* _items = nullptr;
    Engine::Button* _closeButton = nullptr;
    Engine::Text* _title = nullptr;
    std::vector<UIBackpackFilterButton*> _filterButtons;
    OnItemTakeCallback _onItemTake;
    SelectItemsType _selectItemsType = SelectItemsType::CanUse;
    bool _canUseItem = false;
    std::vector<ItemType> _itemTypes;
    std::vector<std::string> _itemIds;
    Engine::SubscriptionBag _wires;
};

} // namespace Brannok::UI
