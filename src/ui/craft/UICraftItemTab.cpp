/*
 * Shows a recipe as a row whose state is read from the Crafting rules on each Refresh, with no
 * copy kept here. The constructor builds the nodes with empty texts, Init fills the fixed texts
 * and wires the button, and Refresh updates the count, its colour and the button. A click crafts
 * through the rules and refreshes this row; UICraftPanel listens to the same button to refresh the
 * whole list.
 */
#include "ui/craft/UICraftItemTab.h"

#include "content/CraftItemData.h"
#include "content/ResourceItemData.h"
#include "core/helpers/NumberToString.h"
#include "economy/Crafting.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Color SHORT_COLOR{0.95f, 0.35f, 0.32f, 1};

} // namespace

UICraftItemTab::UICraftItemTab(std::string name, Crafting& crafting, const CraftItemData& recipe)
    : Engine::Node(std::move(name)), _crafting(crafting), _recipe(recipe) {
    Size = TAB_SIZE;
    UIBuilder::AddBox(*this, "Background", {0, 0}, TAB_SIZE, UIArt::INSET);
    auto& icon = Add<Engine::Image>("Icon");
    icon.Size = {100, 100};
    // The row reaches from -320 to 320: the icon covers -312 to -212, the name -200 to 120 and the
    // button 137 to 307.
    icon.AnchoredPosition = {-262, 0};
    icon.SetSprite(UIArt::ItemIcon(ItemType::Mineral, recipe.Icon, RarityType::Epic));
    _nameText = &UIBuilder::AddText(*this, "NameText", "", {-40, 30}, {320, 44}, 28, UIArt::TEXT_LIGHT, true);
    _nameText->SetAlignment(Engine::TextAlign::Left);
    _rateText = &UIBuilder::AddText(*this, "RateText", "", {-40, -10}, {320, 36}, 26, UIArt::GOLD, true);
    _rateText->SetAlignment(Engine::TextAlign::Left);
    auto& resource = Add<Engine::Image>("ResourceIcon");
    resource.Size = {40, 40};
    resource.AnchoredPosition = {-180, -44};
    // A recipe may have no resource; the resource icon then gets no sprite.
    if (recipe.ResourceToCraft != nullptr) {
        resource.SetSprite(UIArt::ItemIcon(*recipe.ResourceToCraft));
    }
    _countText =
        &UIBuilder::AddText(*this, "CountText", "", {-20, -44}, {280, 36}, 26, UIArt::TEXT_LIGHT, true);
    _countText->SetAlignment(Engine::TextAlign::Left);
    auto& button = Add<UIDisabledButtonAlpha>("CraftButton");
    button.Size = {170, 76};
    button.AnchoredPosition = {222, 0};
    button.SetSprite(UIArt::ButtonBackground(170, 76, UIArt::BUTTON_GREEN));
    _buttonText = &UIBuilder::AddText(button, "Text", "", {0, 0}, {160, 66}, 28, UIArt::TEXT_LIGHT, true);
    button.Init();
    _craftButton = &button;
}

void UICraftItemTab::Init(UIManager& uiManager) {
    _uiManager = &uiManager;
    const Localization::Localization& texts = uiManager.GetLocalization();
    _nameText->SetText(texts.Translate("Inventory/Craft/" + _recipe.Id));
    _rateText->SetText("+" + Helpers::NumberToString::Convert(_recipe.ExperiencePerSecond) + " " +
                       texts.Translate("Inventory/Craft/eps"));
    _click = _craftButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        // Refresh asks the rules afresh afterwards, so the row shows the true state whether or not
        // anything was crafted.
        _crafting.Craft(_recipe);
        Refresh();
    });
}

void UICraftItemTab::Refresh() {
    const int have = _crafting.ResourceCount(_recipe);
    const bool crafted = _crafting.IsCrafted(_recipe);
    _countText->SetText(Helpers::NumberToString::Convert(have) + "/" +
                        Helpers::NumberToString::Convert(_recipe.CountToCraft));
    // Red marks a recipe that still lacks units: 30 of 50 is red before the craft, but a crafted
    // recipe stays light even when the count left over is below the need.
    _countText->SetColor(have < _recipe.CountToCraft && !crafted ? SHORT_COLOR : UIArt::TEXT_LIGHT);
    // Before Init there is no localization to ask, so the button text is left alone while the
    // count is already shown.
    if (_uiManager != nullptr) {
        _buttonText->SetText(
            _uiManager->GetLocalization().Translate(crafted ? "Inventory/crafted" : "Inventory/craft"));
    }
    _craftButton->SetInteractable(_crafting.CanCraft(_recipe));
}

} // namespace Brannok::UI
