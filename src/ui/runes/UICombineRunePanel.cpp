/*
 * Lets the player fill the slots with runes and pay to merge them. The slots hold the choice;
 * Refresh derives everything else on show from them and from the player's money, so it has to
 * follow each change of either. RuneWorkshop decides whether a combination is allowed and carries
 * it out, and CombineRuneAnimation, when registered, plays the result. Init must run before a slot
 * or the combine button is used, as it creates the workshop and the subscriptions.
 */
#include "ui/runes/UICombineRunePanel.h"

#include <algorithm>
#include <string>

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "economy/RuneChance.h"
#include "economy/RuneWorkshop.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/inventory/UIInventorySelectionPanel.h"
#include "ui/runes/CombineRuneAnimation.h"
#include "ui/runes/UICombineRuneSlot.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok::UI {

namespace {

// Positions in the window are offsets from its centre, so its top edge lies at 780 / 2 = 390 and
// the title at y = 332.
constexpr Engine::Vec2 WINDOW_SIZE{620, 780};
constexpr float SLOT_X = 140;
constexpr float SLOT_Y = 120;

} // namespace

UICombineRunePanel::UICombineRunePanel() : UIPanelBase(NAME) {
    Build();
}

UICombineRunePanel::~UICombineRunePanel() = default;

void UICombineRunePanel::Build() {
    Engine::Node& window = BuildWindow(WINDOW_SIZE);
    const float top = WINDOW_SIZE.y / 2;
    _title = &UIBuilder::AddText(window, "Title", "", {0, top - 58}, {420, 60}, 42, UIArt::GOLD, true);
    _closeButton = &UIBuilder::AddButton(window, "CloseButton", "X", {WINDOW_SIZE.x / 2 - 60, top - 55},
                                         {70, 70}, UIArt::BUTTON_RED);
    _hint = &UIBuilder::AddText(window, "Hint", "", {0, top - 145}, {WINDOW_SIZE.x - 70, 90}, 26,
                                UIArt::TEXT_MUTED);
    for (int i = 0; i < SLOT_COUNT; ++i) {
        auto& slot = window.Add<UICombineRuneSlot>(i);
        // The slots mirror each other at x = -140 and 140 and share one height, which
        // CombineRuneAnimation relies on because it slides the runes along x only.
        slot.AnchoredPosition = {i == 0 ? -SLOT_X : SLOT_X, SLOT_Y};
        _slots.push_back(&slot);
    }
    UIBuilder::AddText(window, "Connector", "+", {0, SLOT_Y}, {80, 80}, 60, UIArt::GOLD, true);
    _result = &UIBuilder::AddText(window, "Result", "", {0, -20}, {WINDOW_SIZE.x - 60, 44}, 28,
                                  UIArt::TEXT_LIGHT, true);
    auto& money = window.Add<Engine::Image>("MoneyIcon");
    money.SetSprite(UIArt::MoneyIcon());
    money.Size = {50, 50};
    money.AnchoredPosition = {-120, -100};
    _moneyText = &UIBuilder::AddText(window, "Money", "", {40, -100}, {260, 50}, 34, _defaultTextColor, true);
    _moneyText->SetAlignment(Engine::TextAlign::Left);
    _combineBtn = &UIBuilder::AddDimmableButton(window, "CombineButton", "", {0, -top + 80}, {300, 96},
                                                UIArt::BUTTON_GREEN);
    _combineText = static_cast<Engine::Text*>(_combineBtn->Find("Text"));
}

void UICombineRunePanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _workshop = std::make_unique<RuneWorkshop>(gameManager);
    _priceToCombine = gameManager.Content().Scene().PriceToCombine;
    const Localization::Localization& texts = uiManager.GetLocalization();
    _title->SetText(texts.Translate("Runes/combine_title"));
    _hint->SetText(texts.Translate("Runes/combine_hint"));
    _combineText->SetText(texts.Translate("Runes/combine"));
    // Null when the animation isn't registered; combining then works without it.
    _animation = uiManager.Panel<CombineRuneAnimation>();
    std::vector<Engine::Node*> places;
    for (UICombineRuneSlot* slot : _slots) {
        slot->Init(gameManager, [this](UICombineRuneSlot& pressed) { OnSlotClick(pressed); });
        // The slots double as the animation's starting places, in the same left-to-right order.
        places.push_back(slot);
    }
    if (_animation != nullptr) {
        _animation->SetRuneSlots(std::move(places));
    }
    _wires.Add(_closeButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        Close();
    }));
    _wires.Add(Backdrop().onClick.Subscribe([this] { Close(); }));
    _wires.Add(_combineBtn->onClick.Subscribe([this] { Combine(); }));
}

void UICombineRunePanel::Open() {
    UIPanelBase::Open();
    // Choices from an earlier opening are dropped, as those runes may have left the inventory
    // since.
    ClearSlots();
    Refresh();
}

void UICombineRunePanel::OnShown() {
    UIPanelBase::OnShown();
    if (_gameManager == nullptr) {
        return;
    }
    // The subscription lasts only while the panel is shown. The Refresh after it picks up money
    // changes that happened while it was hidden.
    _moneyChanged = _gameManager->onMoneyChanged.Subscribe([this](int) { Refresh(); });
    Refresh();
}

void UICombineRunePanel::OnHidden() {
    UIPanelBase::OnHidden();
    _moneyChanged.Reset();
}

void UICombineRunePanel::OnSlotClick(UICombineRuneSlot& slot) {
    auto* selection = _uiManager->Panel<UIInventorySelectionPanel>();
    if (selection == nullptr) {
        return;
    }
    _uiManager->ButtonClickSound();
    selection->Open(
        [this, &slot](const ItemState& stack) {
            // Keeps the id and the custom value, which the preview and the workshop work with; the
            // middle field is set to 0 instead of being copied from the stack.
            slot.Set(ItemState{stack.Id, 0, stack.CustomValue});
            Refresh();
        },
        std::vector<ItemType>{ItemType::Rune});
}

// Returns all the chosen runes or nothing: one empty slot makes the whole result empty, so callers
// can read "empty" as "not ready".
std::vector<ItemState> UICombineRunePanel::ChosenStacks() const {
    std::vector<ItemState> stacks;
    for (const UICombineRuneSlot* slot : _slots) {
        if (!slot->Stack()) {
            return {};
        }
        stacks.push_back(*slot->Stack());
    }
    return stacks;
}

void UICombineRunePanel::Refresh() {
    if (_gameManager == nullptr) {
        return;
    }
    const int money = _gameManager->GameState().PlayerState.Money;
    _moneyText->SetText(Helpers::NumberToString::Convert(money) + "/" +
                        Helpers::NumberToString::Convert(_priceToCombine));
    // Holding exactly the price counts as enough, so the warning colour starts one coin below it.
    _moneyText->SetColor(money < _priceToCombine ? _warningTextColor : _defaultTextColor);
    const std::vector<ItemState> stacks = ChosenStacks();
    // The emptiness test comes first, so the workshop is asked only about a full set of slots.
    _combineBtn->SetInteractable(!stacks.empty() && _workshop->CanCombine(stacks, _priceToCombine));
    // What the slots would make, shown as soon as they hold runes of one kind.
    const bool oneKind =
        !stacks.empty() && std::all_of(stacks.begin(), stacks.end(),
                                       [&](const ItemState& stack) { return stack.Id == stacks.front().Id; });
    _result->SetActive(oneKind);
    if (oneKind) {
        // The preview adds up the runes' chances and caps the sum: 30 and 45 percent are shown as
        // 75, and a sum above MAX_PERCENTAGE is shown as that maximum.
        int sum = 0;
        for (const ItemState& stack : stacks) {
            sum += RuneChance::Percentage(stack.CustomValue);
        }
        const Localization::Localization& texts = _uiManager->GetLocalization();
        // Formatting happens twice: the chance goes into the item's name first, then the finished
        // name into the result sentence.
        const std::string name =
            Localization::Localization::Format(texts.Translate("Items/" + stacks.front().Id),
                                               RuneChance::Text(std::min(sum, RuneChance::MAX_PERCENTAGE)));
        _result->SetText(Localization::Localization::Format(texts.Translate("Runes/combine_result"), name));
    }
}

void UICombineRunePanel::Combine() {
    // A copy, so clearing the slots further down doesn't touch the runes handed to the workshop.
    const std::vector<ItemState> stacks = ChosenStacks();
    if (stacks.empty()) {
        return;
    }
    _uiManager->ButtonClickSound();
    const auto made = _workshop->Combine(stacks, _priceToCombine);
    // On a refusal the slots keep their runes, so the player can change the choice without
    // starting over.
    if (!made) {
        return;
    }
    // Done before the animation starts, so the button is already disabled and the same choice
    // can't be combined again while it plays.
    ClearSlots();
    Refresh();
    const ItemData* rune = _gameManager->Content().FindItem(made->Id);
    if (_animation != nullptr && rune != nullptr) {
        _animation->Show(UIArt::ItemIcon(*rune), [this] {
            ClearSlots();
            Refresh();
        });
    }
}

// Empties the slots only; the button and the preview stay as they were until Refresh, which each
// caller runs next.
void UICombineRunePanel::ClearSlots() {
    for (UICombineRuneSlot* slot : _slots) {
        slot->Set(std::nullopt);
    }
}

} // namespace Brannok::UI
