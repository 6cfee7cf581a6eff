/*
 * Lists the recipes as rows in a pop-up and keeps them current while it is open. Init creates the
 * rows from the recipe list, OnShown subscribes to resource changes and draws the present state,
 * and OnHidden drops that subscription. A craft click and a resource change both lead to Refresh,
 * which redraws every row and the total from the Crafting rules.
 */
#include "ui/craft/UICraftPanel.h"

#include "content/CraftItemData.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "economy/Crafting.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/craft/UICraftItemTab.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 WINDOW_SIZE{680, 1040};
constexpr float ROW_PITCH = UICraftItemTab::TAB_SIZE.y + 12;
// Rows are 142 apart, so the fifth is centred at 260 - 4 * 142 = -308 and ends at -373, above the
// close button, whose top is at -435. A sixth, at -450, would overlap that button.
constexpr float FIRST_ROW_Y = 260;

} // namespace

UICraftPanel::UICraftPanel(Crafting& crafting) : UIPanelBase("CraftPanel"), _crafting(crafting) {
    Engine::Node& window = BuildWindow(WINDOW_SIZE);
    UIBuilder::AddText(window, "Title", "", {0, 470}, {640, 56}, 38, UIArt::GOLD, true);
    UIBuilder::AddText(window, "HintText", "", {0, 405}, {620, 70}, 24, UIArt::TEXT_MUTED);
    _craftedText =
        &UIBuilder::AddText(window, "CraftedText", "", {0, 345}, {620, 40}, 28, UIArt::TEXT_LIGHT, true);
    _closeButton = &UIBuilder::AddButton(window, "CloseButton", "", {0, -470}, {240, 70}, UIArt::BUTTON_GREY);
}

void UICraftPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    const Localization::Localization& texts = uiManager.GetLocalization();
    // Find goes by node name, so these strings must match the names given in the constructor.
    static_cast<Engine::Text*>(Window().Find("Title"))->SetText(texts.Translate("Inventory/crafting"));
    static_cast<Engine::Text*>(Window().Find("HintText"))->SetText(texts.Translate("Inventory/craft_hint"));
    static_cast<Engine::Text*>(_closeButton->Find("Text"))->SetText(texts.Translate("Info/close"));
    const auto& recipes = _crafting.Recipes();
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        // The row keeps a reference to the recipe, so the list must stay in place while the panel
        // lives. Init is meant to run once, as a further call would append a second set of rows.
        auto& tab = Window().Add<UICraftItemTab>("CraftTab" + std::to_string(i), _crafting, recipes[i]);
        tab.AnchoredPosition = {0, FIRST_ROW_Y - ROW_PITCH * static_cast<float>(i)};
        tab.Init(uiManager);
        // The row already refreshes itself, but a craft can also affect the total and other
        // recipes that need the same resource, so the whole panel is redrawn.
        _wires.Add(tab.CraftButton().onClick.Subscribe([this] { Refresh(); }));
        _tabs.push_back(&tab);
    }
    _wires.Add(_closeButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        Close();
    }));
    _wires.Add(Backdrop().onClick.Subscribe([this] { Close(); }));
}

void UICraftPanel::OnShown() {
    UIPanelBase::OnShown();
    if (_gameManager != nullptr) {
        // Followed just while shown; changes made while hidden are picked up by the Refresh below
        // at the next showing.
        _resourcesChanged =
            _gameManager->onResourceItemAdded.Subscribe([this](const ResourceItemState&) { Refresh(); });
    }
    Refresh();
}

void UICraftPanel::OnHidden() {
    UIPanelBase::OnHidden();
    _resourcesChanged.Reset();
}

void UICraftPanel::Refresh() {
    for (UICraftItemTab* tab : _tabs) {
        tab->Refresh();
    }
    // The total needs a translated format text, so it waits until Init has set the manager.
    if (_uiManager != nullptr) {
        _craftedText->SetText(Localization::Localization::Format(
            _uiManager->GetLocalization().Translate("Inventory/crafted_eps"),
            Helpers::NumberToString::Convert(_crafting.CraftedExperiencePerSecond())));
    }
}

} // namespace Brannok::UI
