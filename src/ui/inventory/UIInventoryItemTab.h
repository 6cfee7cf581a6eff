#pragma once

#include <functional>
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

// One inventory row: icon, count, name and the buttons delete, use, take and info, with a dimming overlay
// for rows that cannot be taken. The backpack shows rows that use and delete; the selection panel shows
// rows that are taken. The row knows its stack by id and custom value, so it never holds on to a stack
// that left the list.
class UIInventoryItemTab : public Engine::Node {
public:
    // Info text asking to confirm a delete.
    static constexpr const char* DELETE_ITEM_KEY = "delete_selected_item";
    // Label of the confirming delete button.
    static constexpr const char* DELETE_KEY = "delete";
    // Label of the button that keeps the item.
    static constexpr const char* CANCEL_KEY = "cancel";
    // Label of the button that closes a description.
    static constexpr const char* CLOSE_KEY = "close";
    // Size of a row.
    static constexpr Engine::Vec2 TAB_SIZE{660, 124};

    // Builds an empty row.
    explicit UIInventoryItemTab(std::string name);
    ~UIInventoryItemTab() override;

    // Wires use, info, take (button sound, then onItemTake with the stack) and delete (button sound,
    // then the confirmation).
    void Init(GameManager& gameManager, UIManager& uiManager,
              std::function<void(const ItemState&)> onItemTake);
    // Backpack form: icon, count, name; delete, use and info as the definition allows, take hidden; the
    // use label reads "use" for boosters and dynamite and "open" for gifts. Unknown ids change nothing.
    void SetItem(const ItemState& itemState);
    // Selection form: icon, count, name; take shown, delete and use hidden, info as allowed.
    void SetSelectionItem(const ItemState& itemState);
    // Turns the dimming overlay on or off.
    void SetFade(bool on);
    // Sets what runs after the row hid itself because its stack was used up or deleted.
    void SetOnEmptied(std::function<void()> onEmptied) { _onEmptied = std::move(onEmptied); }
    // Uses one item of the stack; afterwards hides the row when the stack is used up, else shows its count.
    void Use();
    // Opens the description of the item in the info panel.
    void ShowDescription();
    // Asks to confirm the delete (the confirmation runs OnDelete), or deletes at once when the player
    // turned that question off.
    void Delete();
    // Counts the stack as deleted, removes it from the inventory and hides the row.
    void OnDelete();
    // Re-reads the name, so a change of language shows.
    void OnShown() override;

    // The stack shown, found again in the inventory; null when it is gone or the row is empty.
    ItemState* Stack() const;
    // The count text.
    Engine::Text& CountText() const { return *_countText; }
    // The name text.
    Engine::Text& NameText() const { return *_nameText; }
    // The use button.
    Engine::Button& UseButton() const { return *_useButton; }
    // The delete button.
    Engine::Button& DeleteButton() const { return *_deleteButton; }
    // The take button.
    Engine::Button& TakeButton() const { return *_takeButton; }
    // The info button.
    Engine::Button& InfoButton() const { return *_infoButton; }
    // The dimming overlay.
    Engine::Image& Fade() const { return *_fade; }

private:
    // Builds the row's pictures, texts and buttons.
    void Build();
    // Shows icon, count and name of the stack; false when its id has no definition.
    bool ShowStack(const ItemState& itemState);
    // Shows the translated, formatted name of the stack.
    void UpdateName();
    // Hides the row of a stack that is gone and tells the list.
    void HideEmptied();

    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    std::function<void(const ItemState&)> _onItemTake;
    std::function<void()> _onEmptied;
    bool _hasItem = false;
    std::string _id;
    std::string _customValue;
    Engine::Image* _icon = nullptr;
    Engine::Text* _countText = nullptr;
    Engine::Text* _nameText = nullptr;
    Engine::Text* _useText = nullptr;
    Engine::Button* _useButton = nullptr;
    Engine::Button* _deleteButton = nullptr;
    Engine::Button* _takeButton = nullptr;
    Engine::Button* _infoButton = nullptr;
    Engine::Image* _fade = nullptr;
    Engine::SubscriptionBag _clicks;
};

} // namespace Brannok::UI
