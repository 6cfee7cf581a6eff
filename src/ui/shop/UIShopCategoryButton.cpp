#include "ui/shop/UIShopCategoryButton.h"

#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Color SELECTED_TEXT{0.16f, 0.12f, 0.05f, 1};

} // namespace

UIShopCategoryButton::UIShopCategoryButton(std::string name, std::string labelTerm, Engine::SpritePtr icon,
                                           Engine::Node& panel)
    : UICategoryButton(std::move(name), "", std::move(icon)), _labelTerm(std::move(labelTerm)),
      _panel(&panel) {
    Size = BUTTON_SIZE;
    const int width = static_cast<int>(BUTTON_SIZE.x);
    const int height = static_cast<int>(BUTTON_SIZE.y);
    SetFaces(UIArt::ButtonBackground(width, height, UIArt::BUTTON_GREY),
             UIArt::ButtonBackground(width, height, UIArt::GOLD));
    Icon().Size = {56, 56};
    Icon().AnchoredPosition = {-100, 6};
    SetHeights(0, 6, -4, 0);
    auto* label = static_cast<Engine::Text*>(Find("Text"));
    // The label's box starts right of the icon, so a larger text size never runs into it.
    label->AnchoredPosition = {39, 0};
    label->Size = {214, 50};
    label->SetFontSize(30);
    _panel->SetActive(false);
}

void UIShopCategoryButton::Init(UIManager& uiManager, std::function<void(UICategoryButton&)> onSelect) {
    static_cast<Engine::Text*>(Find("Text"))->SetText(uiManager.GetLocalization().Translate(_labelTerm));
    UICategoryButton::Init(uiManager, std::move(onSelect));
}

void UIShopCategoryButton::Select() {
    UICategoryButton::Select();
    // Dark on the gold face of the selected tab, light on the grey face of the others.
    static_cast<Engine::Text*>(Find("Text"))->SetColor(SELECTED_TEXT);
    _panel->SetActive(true);
}

void UIShopCategoryButton::Deselect() {
    UICategoryButton::Deselect();
    static_cast<Engine::Text*>(Find("Text"))->SetColor(UIArt::TEXT_LIGHT);
    _panel->SetActive(false);
}

} // namespace Brannok::UI
