/*
 * Upgrades a placed rune by connecting a hammer or another rune to it. Open picks the socket and
 * empties the second slot, the inventory selection returns an item to OnItemChosen, and Connect
 * hands that item to the workshop and plays the outcome before OnAnimationCompleted shows the new
 * state. The choice waits in _currentSelectedItem, which Open and Connect clear. The placed rune
 * is looked up by socket index each time, because a connection can change it or leave the socket
 * empty.
 */
#include "ui/runes/UIRuneUpgradePanel.h"

#include <string>
#include <vector>

#include "content/GameContent.h"
#include "content/RuneItemData.h"
#include "core/GameManager.h"
#include "economy/RuneWorkshop.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/inventory/UIInventorySelectionPanel.h"
#include "ui/runes/UIPickaxeRunesPanel.h"
#include "ui/runes/UIRuneArt.h"
#include "ui/runes/UIRuneLevelRoller.h"
#include "ui/runes/UpgradeRuneAnimation.h"
#include "ui/upgrades/UIUpgradesScreen.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 WINDOW_SIZE{620, 940};
constexpr float ADDITIONAL_SLOT_SIZE = 140;

} // namespace

UIRuneUpgradePanel::UIRuneUpgradePanel() : UIPanelBase(NAME) {
    Build();
}

UIRuneUpgradePanel::~UIRuneUpgradePanel() = default;

void UIRuneUpgradePanel::Build() {
    Engine::Node& window = BuildWindow(WINDOW_SIZE);
    const float top = WINDOW_SIZE.y / 2;
    _title = &UIBuilder::AddText(window, "Title", "", {0, top - 58}, {420, 60}, 42, UIArt::GOLD, true);
    _closeButton = &UIBuilder::AddButton(window, "CloseButton", "X", {WINDOW_SIZE.x / 2 - 60, top - 55},
                                         {70, 70}, UIArt::BUTTON_RED);
    auto& socket = window.Add<Engine::Image>("RuneSocket");
    socket.SetSprite(UIRuneArt::RuneSocket());
    socket.Size = {210, 210};
    socket.AnchoredPosition = {0, 250};
    _currentRuneIcon = &socket.Add<Engine::Image>("CurrentRune");
    _currentRuneIcon->Size = {170, 170};
    _runeName = &UIBuilder::AddText(window, "RuneName", "", {0, 120}, {WINDOW_SIZE.x - 60, 44}, 30,
                                    UIArt::TEXT_LIGHT, true);
    _roller = &window.Add<UIRuneLevelRoller>(Engine::Vec2{440, 70});
    _roller->AnchoredPosition = {0, 50};
    UIBuilder::AddText(window, "Connector", "+", {0, -25}, {80, 60}, 54, UIArt::GOLD, true);
    _additionalSlot = &window.Add<Engine::Button>("AdditionalSlot");
    _additionalSlot->Size = {ADDITIONAL_SLOT_SIZE, ADDITIONAL_SLOT_SIZE};
    _additionalSlot->AnchoredPosition = {0, -120};
    _additionalIcon = &_additionalSlot->Add<Engine::Image>("Icon");
    _additionalIcon->Size = {ADDITIONAL_SLOT_SIZE - 30, ADDITIONAL_SLOT_SIZE - 30};
    _plus = &UIBuilder::AddText(*_additionalSlot, "Plus", "+", {0, 3},
                                {ADDITIONAL_SLOT_SIZE, ADDITIONAL_SLOT_SIZE}, 70, UIArt::GOLD, true);
    _percentText =
        &UIBuilder::AddText(window, "Percentage", "0%", {0, -215}, {300, 44}, 34, UIArt::TEXT_LIGHT, true);
    _hint =
        &UIBuilder::AddText(window, "Hint", "", {0, -290}, {WINDOW_SIZE.x - 70, 96}, 24, UIArt::TEXT_MUTED);
    _connectBtn = &UIBuilder::AddDimmableButton(window, "ConnectButton", "", {0, -top + 62}, {280, 88},
                                                UIArt::BUTTON_GREEN);
    // The cast relies on the builder naming the button's label "Text" and making it a text node.
    _connectText = static_cast<Engine::Text*>(_connectBtn->Find("Text"));
}

void UIRuneUpgradePanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _workshop = std::make_unique<RuneWorkshop>(gameManager);
    const Localization::Localization& texts = uiManager.GetLocalization();
    _title->SetText(texts.Translate("Runes/upgrade_title"));
    _hint->SetText(texts.Translate("Runes/upgrade_hint"));
    _connectText->SetText(texts.Translate("Runes/connect"));
    _animation = uiManager.Panel<UpgradeRuneAnimation>();
    if (_animation != nullptr) {
        // The animation works with the panel's own widgets, so Build must have created them before
        // this.
        _animation->Bind(*_roller, *_currentRuneIcon, *_additionalSlot);
    }
    // The bag holds the subscriptions for the panel. The close button plays the click sound, while
    // a press on the backdrop closes without one.
    _wires.Add(_closeButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        Close();
    }));
    _wires.Add(Backdrop().onClick.Subscribe([this] { Close(); }));
    _wires.Add(_additionalSlot->onClick.Subscribe([this] { OnAdditionalSlotClick(); }));
    _wires.Add(_connectBtn->onClick.Subscribe([this] { Connect(); }));
}

void UIRuneUpgradePanel::Open(int slotIndex) {
    // A free socket, or a call before Init, does not open the panel.
    if (_workshop == nullptr || _workshop->PlacedRuneData(slotIndex) == nullptr) {
        return;
    }
    // Stored before anything is shown, since ShowCurrentRune and the later steps find the rune
    // through it.
    _slotIndex = slotIndex;
    UIPanelBase::Open();
    ShowCurrentRune();
    const RuneItemData& rune = *_workshop->PlacedRuneData(slotIndex);
    // Set jumps to the level, so a move left over from an earlier rune does not go on.
    _roller->Set(rune.MaxLevel, _workshop->PlacedRune(slotIndex)->Level);
    // A choice left from an earlier opening must not be connected to this socket's rune.
    _currentSelectedItem.reset();
    ClearAdditionalSlot();
    _connectBtn->SetInteractable(false);
}

void UIRuneUpgradePanel::ShowCurrentRune() {
    const RuneItemData* rune = _workshop->PlacedRuneData(_slotIndex);
    _currentRuneIcon->SetActive(rune != nullptr);
    if (rune == nullptr) {
        return;
    }
    _currentRuneIcon->SetSprite(UIArt::ItemIcon(*rune));
    // A placed rune has a level instead of a chance; its name carries the level.
    const Localization::Localization& texts = _uiManager->GetLocalization();
    // The text is formatted twice: the number goes into the level text, and the result goes into
    // the item's translated name.
    const std::string level = Localization::Localization::Format(
        texts.Translate("Runes/level"), _workshop->PlacedRune(_slotIndex)->Level.Value());
    _runeName->SetText(Localization::Localization::Format(texts.Translate("Items/" + rune->Id), level));
}

// Resets only the look of the slot. The stored choice and the connect button are left to the
// callers.
void UIRuneUpgradePanel::ClearAdditionalSlot() {
    _additionalSlot->SetSprite(UIRuneArt::RuneSlot());
    _additionalIcon->SetActive(false);
    _plus->SetActive(true);
    _percentText->SetText("0%");
}

void UIRuneUpgradePanel::OnAdditionalSlotClick() {
    const PickaxeRuneState* rune = _workshop->PlacedRune(_slotIndex);
    auto* selection = _uiManager->Panel<UIInventorySelectionPanel>();
    // Tested before the click sound, so a press that can open nothing stays silent.
    if (rune == nullptr || selection == nullptr) {
        return;
    }
    _uiManager->ButtonClickSound();
    // The selection gets two criteria: the hammer item type and the id of the rune in this socket.
    // The chosen stack arrives later in OnItemChosen.
    selection->Open([this](const ItemState& stack) { OnItemChosen(stack); },
                    std::vector<ItemType>{ItemType::Hammer}, std::vector<std::string>{rune->Id});
}

void UIRuneUpgradePanel::OnItemChosen(const ItemState& stack) {
    const ItemData* chosen = _gameManager->Content().FindItem(stack.Id);
    if (chosen == nullptr) {
        return;
    }
    // A copy of its own, because the choice is needed until Connect, long after the reference
    // passed to this callback may have gone.
    _currentSelectedItem = ItemState{stack.Id, 0, stack.CustomValue};
    _percentText->SetText(stack.CustomValue);
    _additionalIcon->SetSprite(UIArt::ItemIcon(*chosen));
    _additionalIcon->SetActive(true);
    _plus->SetActive(false);
    // A hammer gets the default slot look; any other item keeps the rune slot look set by
    // ClearAdditionalSlot.
    _additionalSlot->SetSprite(chosen->ItemType == ItemType::Hammer ? UIRuneArt::DefaultSlot()
                                                                    : UIRuneArt::RuneSlot());
    // The item is shown even when the workshop refuses it; the button then stays disabled.
    _connectBtn->SetInteractable(_workshop->CanConnect(_slotIndex, *_currentSelectedItem));
}

void UIRuneUpgradePanel::Connect() {
    // The choice is cleared further down, so a second press does nothing until another item is
    // chosen.
    if (!_currentSelectedItem) {
        return;
    }
    _uiManager->ButtonClickSound();
    // Both items are looked up before the connection, because the socket may be empty afterwards
    // while the animation still needs the rune's icon.
    const ItemData* chosen = _gameManager->Content().FindItem(_currentSelectedItem->Id);
    const RuneItemData* rune = _workshop->PlacedRuneData(_slotIndex);
    const auto result = _workshop->Connect(_slotIndex, *_currentSelectedItem);
    // Cleared even when the connection fails, so each attempt needs a new choice.
    _currentSelectedItem.reset();
    _connectBtn->SetInteractable(false);
    if (!result || chosen == nullptr || rune == nullptr) {
        return;
    }
    // Hides the panel's own pictures for the animation. Afterwards ClearAdditionalSlot brings back
    // the plus sign, and ShowCurrentRune the rune's icon if the socket still holds one.
    _currentRuneIcon->SetActive(false);
    _additionalIcon->SetActive(false);
    _plus->SetActive(false);
    // Without an animation the closing steps run at once, so the panel ends in the same state.
    if (_animation == nullptr) {
        OnAnimationCompleted();
        return;
    }
    // The workshop has already made its change by now, so the animation is given the earlier level
    // along with the outcome.
    _animation->Show(UIArt::ItemIcon(*rune), UIArt::ItemIcon(*chosen), result->LevelBefore,
                     result->ChosenType, result->IsBroken, [this] { OnAnimationCompleted(); });
}

void UIRuneUpgradePanel::OnAnimationCompleted() {
    ClearAdditionalSlot();
    auto* upgrades = _uiManager->ScreenAs<UIUpgradesScreen>(NavigationButtonType::Upgrades);
    // The sockets on the upgrades screen are refreshed before the panel may close, so they are up
    // to date even when the rune is gone.
    if (upgrades != nullptr) {
        upgrades->RunesPanel().UpdateSlots();
    }
    const PickaxeRuneState* rune = _workshop->PlacedRune(_slotIndex);
    // With no rune left in the socket there is nothing more to upgrade, so the panel closes.
    if (rune == nullptr) {
        Close();
        return;
    }
    // Sets the roller to the level the workshop holds, wherever the animation left it. The chosen
    // item is already cleared, so the panel is ready for another choice.
    _roller->Set(_workshop->PlacedRuneData(_slotIndex)->MaxLevel, rune->Level);
    ShowCurrentRune();
}

} // namespace Brannok::UI
