/*
 * Shows one stack as a row and carries out what its buttons ask for. ShowStack stores the stack's
 * id and custom value, and later actions go through Stack, which searches the live inventory for
 * that pair again. Use and OnDelete change the inventory and end in HideEmptied when nothing is
 * left, which lets the owning list close the gap. Init must come before a stack is set, since
 * showing one needs the game content and the localization.
 */
#include "ui/inventory/UIInventoryItemTab.h"

#include <algorithm>

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/comfort/ConfirmationSettings.h"
#include "ui/panels/UIInfoPanel.h"

namespace Brannok::UI {

namespace {

constexpr const char* USE_KEY = "ItemSlot/use";
constexpr const char* OPEN_KEY = "ItemSlot/open";

} // namespace

UIInventoryItemTab::UIInventoryItemTab(std::string name) : Engine::Node(std::move(name)) {
    Size = TAB_SIZE;
    Build();
}

UIInventoryItemTab::~UIInventoryItemTab() = default;

// Positions are measured from the middle of the 660 wide row, so x runs from -330 to 330. The name
// covers -205 to 45, info 63 to 127, use or take 140 to 270, and delete 271 to 329; widening one
// of them means moving its neighbours.
void UIInventoryItemTab::Build() {
    UIBuilder::AddBox(*this, "Background", {0, 0}, TAB_SIZE, UIArt::INSET);
    auto& frame = UIBuilder::AddBox(*this, "IconFrame", {-262, 0}, {104, 104}, UIArt::PANEL);
    _icon = &frame.Add<Engine::Image>("Icon");
    _icon->Size = {92, 92};
    _countText =
        &UIBuilder::AddText(frame, "CountText", "", {22, -36}, {70, 30}, 24, UIArt::TEXT_LIGHT, true);
    _countText->SetAlignment(Engine::TextAlign::Right);
    _nameText = &UIBuilder::AddText(*this, "NameText", "", {-80, 0}, {250, 100}, 28, UIArt::TEXT_LIGHT, true);
    _nameText->SetAlignment(Engine::TextAlign::Left);
    _infoButton = &UIBuilder::AddButton(*this, "InfoButton", "\u2139", {95, 0}, {64, 64}, UIArt::BUTTON_BLUE);
    _useButton = &UIBuilder::AddButton(*this, "UseButton", "", {205, 0}, {130, 76}, UIArt::BUTTON_GREEN);
    // The cast is unchecked: it relies on the builder naming the button's label node "Text" and
    // making it an Engine::Text.
    _useText = static_cast<Engine::Text*>(_useButton->Find("Text"));
    // Take shares its place with the use button, so SetItem and SetSelectionItem each hide one of
    // the two.
    _takeButton =
        &UIBuilder::AddButton(*this, "TakeButton", "\u2714", {205, 0}, {130, 76}, UIArt::BUTTON_GREEN);
    _deleteButton =
        &UIBuilder::AddButton(*this, "DeleteButton", "\u2716", {300, 30}, {58, 58}, UIArt::BUTTON_RED);
    // Added after the buttons so that it lies over them; a part added below this line would not be
    // covered by the dimming.
    _fade = &Add<Engine::Image>("Fade");
    _fade->Size = TAB_SIZE;
    _fade->SetSprite(UIArt::RoundedRect(static_cast<int>(TAB_SIZE.x), static_cast<int>(TAB_SIZE.y), 14,
                                        {0, 0, 0, 0.6f}, {0, 0, 0, 0.6f}));
    // A dimmed row cannot be taken: the overlay catches the pointer before the row's buttons do.
    _fade->SetRaycastTarget(true);
    _fade->SetActive(false);
}

void UIInventoryItemTab::Init(GameManager& gameManager, UIManager& uiManager,
                              std::function<void(const ItemState&)> onItemTake) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _onItemTake = std::move(onItemTake);
    _useText->SetText(uiManager.GetLocalization().Translate(USE_KEY));
    _clicks.Add(_useButton->onClick.Subscribe([this] { Use(); }));
    _clicks.Add(_infoButton->onClick.Subscribe([this] { ShowDescription(); }));
    _clicks.Add(_takeButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        // The stack is looked up at the moment of the click, so a row whose stack has left the
        // inventory hands over nothing. In the backpack form the callback is empty and the check
        // skips it.
        if (ItemState* stack = Stack(); stack != nullptr && _onItemTake) {
            _onItemTake(*stack);
        }
    }));
    _clicks.Add(_deleteButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        Delete();
    }));
}

// Compares id and custom value together, so stacks of one item with different custom values stay
// apart; of two equal pairs the first is found. The pointer leads into the inventory's own storage
// and must not be kept across a call that adds or removes stacks.
ItemState* UIInventoryItemTab::Stack() const {
    if (!_hasItem || _gameManager == nullptr) {
        return nullptr;
    }
    auto& items = _gameManager->GameState().PlayerState.Items;
    const auto found = std::find_if(items.begin(), items.end(), [this](const ItemState& s) {
        return s.Id == _id && s.CustomValue == _customValue;
    });
    return found != items.end() ? &*found : nullptr;
}

bool UIInventoryItemTab::ShowStack(const ItemState& itemState) {
    const ItemData* definition = _gameManager->Content().FindItem(itemState.Id);
    // Leaving before any member is written keeps the row's previous stack and pictures intact.
    if (definition == nullptr) {
        return false;
    }
    _hasItem = true;
    _id = itemState.Id;
    _customValue = itemState.CustomValue;
    _icon->SetSprite(UIArt::ItemIcon(*definition));
    _countText->SetText(std::to_string(itemState.Count.Value()));
    UpdateName();
    _infoButton->SetActive(definition->HaveDescription);
    return true;
}

void UIInventoryItemTab::SetItem(const ItemState& itemState) {
    if (!ShowStack(itemState)) {
        return;
    }
    // ShowStack has just found a definition for this same id, so the result is used without
    // another null check.
    const ItemData& definition = *_gameManager->Content().FindItem(_id);
    _deleteButton->SetActive(definition.CanRemove);
    _useButton->SetActive(definition.CanUse);
    _takeButton->SetActive(false);
    Localization::Localization& localization = _uiManager->GetLocalization();
    if (definition.ItemType == ItemType::Booster || definition.ItemType == ItemType::Dynamite) {
        _useText->SetText(localization.Translate(USE_KEY));
    } else if (definition.ItemType == ItemType::Gift) {
        _useText->SetText(localization.Translate(OPEN_KEY));
    }
}

void UIInventoryItemTab::SetSelectionItem(const ItemState& itemState) {
    if (!ShowStack(itemState)) {
        return;
    }
    _deleteButton->SetActive(false);
    _useButton->SetActive(false);
    _takeButton->SetActive(true);
}

void UIInventoryItemTab::SetFade(bool on) {
    _fade->SetActive(on);
}

void UIInventoryItemTab::UpdateName() {
    // The translation serves as a format string that the custom value is put into, so the stacks
    // of one item can read differently.
    const std::string format = _uiManager->GetLocalization().Translate("Items/" + _id);
    _nameText->SetText(Localization::Localization::Format(format, _customValue));
}

void UIInventoryItemTab::Use() {
    const ItemState* stack = Stack();
    if (stack == nullptr || stack->Count <= 0) {
        return;
    }
    _gameManager->UseItem(*stack);
    // Using the item may change or remove the stack, so the earlier pointer is dropped and the
    // stack is searched again. With 2 left the count reads 2; with the stack gone or at 0 the row
    // hides.
    const ItemState* left = Stack();
    if (left == nullptr || left->Count <= 0) {
        HideEmptied();
    } else {
        _countText->SetText(std::to_string(left->Count.Value()));
    }
}

void UIInventoryItemTab::ShowDescription() {
    _uiManager->InfoPanel().OpenWithTerm("Description/" + _id, "", CLOSE_KEY, {}, {});
}

void UIInventoryItemTab::Delete() {
    if (!ConfirmationSettings::Asks(DestructiveAction::DeleteItem)) {
        OnDelete();
        return;
    }
    // The empty callback belongs to the cancel button and OnDelete to the delete button. OnDelete
    // looks the stack up itself, so a stack that vanished while the question was open is not
    // counted.
    _uiManager->InfoPanel().Open(DELETE_ITEM_KEY, CANCEL_KEY, DELETE_KEY, {}, [this] { OnDelete(); });
}

void UIInventoryItemTab::OnDelete() {
    const ItemState* stack = Stack();
    if (stack == nullptr) {
        return;
    }
    PlayerState& player = _gameManager->GameState().PlayerState;
    // The count has to be read before the erase, which makes the pointer invalid.
    player.Stats.DeleteItemsCount += stack->Count.Value();
    auto& items = player.Items;
    // The distance from the start of the storage is the stack's index: a pointer to the third
    // stack gives 2.
    items.erase(items.begin() + (stack - items.data()));
    HideEmptied();
    // Raised last, so listeners find the stack removed, the row hidden and the new total stored.
    _gameManager->onDeleteItemsCountChanged.Raise(player.Stats.DeleteItemsCount);
}

void UIInventoryItemTab::HideEmptied() {
    // Hiding comes first because the list's callback places only active rows; the other way round,
    // this row would keep its gap.
    SetActive(false);
    if (_onEmptied) {
        _onEmptied();
    }
}

void UIInventoryItemTab::OnShown() {
    // The row can be shown before it has managers or a stack, and then there is no name to
    // translate.
    if (_hasItem && _uiManager != nullptr) {
        UpdateName();
    }
}

} // namespace Brannok::UI
