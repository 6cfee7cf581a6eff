#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class GameManager;
class UIManager;
struct ItemState;
} // namespace Brannok

namespace Brannok::UI {

// One quick-use slot of the cave screen: shows the item the player put there with its count and uses
// one on a tap; an empty slot shows a plus and opens the choice of usable items.
class UIQuickTabSlot : public Engine::Node {
public:
    // Builds an empty slot.
    explicit UIQuickTabSlot(std::string name);

    // Wires the buttons; the slot shows PlayerState.QuickSlots[slotIndex].
    void Initialize(GameManager& gameManager, UIManager& uiManager, int slotIndex);
    // Shows the first inventory stack of the id (an empty id: no item).
    void Set(const std::string& itemId);
    // Uses one item, or opens the choice of usable items when empty.
    void OnClick();
    // Empties the slot.
    void DeleteItem();
    // Puts the taken item in the slot, unless another slot already holds it.
    void OnTakeItem(const ItemState& itemState);
    // Refreshes from the saved slot.
    void OnShown() override;

    // The id shown, empty when the slot shows no stack.
    const std::string& ItemId() const { return _itemId; }
    // The count text.
    Engine::Text& Count() const { return *_count; }
    // The empty-slot sign.
    Engine::Node& Plus() const { return *_plus; }
    // The item icon.
    Engine::Image& Icon() const { return *_icon; }
    // The delete button.
    Engine::Button& DeleteButton() const { return *_deleteButton; }

private:
    const ItemState* Stack() const;
    void UpdateVisual();
    std::string& Saved() const;

    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    int _slotIndex = 0;
    std::string _itemId;
    Engine::Button* _btn = nullptr;
    Engine::Button* _deleteButton = nullptr;
    Engine::Node* _plus = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Text* _count = nullptr;
    Engine::SubscriptionBag _subscriptions;
};

} // namespace Brannok::UI
