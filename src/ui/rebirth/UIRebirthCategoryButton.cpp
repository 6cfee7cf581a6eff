/*
 * A tab button that switches one page node on and off and fades itself to match. A press is only
 * reported through onSelect; the buttons don't know each other, so the owner has to deselect the
 * old tab when it selects a new one.
 */
#include "ui/rebirth/UIRebirthCategoryButton.h"

#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Text.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

constexpr float DESELECTED_ALPHA = 0.4f;

} // namespace

UIRebirthCategoryButton::UIRebirthCategoryButton(std::string name, Engine::Vec2 size, Engine::Node& page)
    : Engine::Button(std::move(name)), _panel(page) {
    Size = size;
    SetSprite(
        UIArt::ButtonBackground(static_cast<int>(size.x), static_cast<int>(size.y), UIArt::BUTTON_BLUE));
    _title = &UIBuilder::AddText(*this, "Text", "", {0, 2}, {size.x - 12, size.y - 8}, 26, UIArt::TEXT_LIGHT,
                                 true);
    _title->SetWrap(false);
    AddCanvasGroup();
}

void UIRebirthCategoryButton::Init(UIManager& uiManager,
                                   std::function<void(UIRebirthCategoryButton&)> onSelect) {
    _click = onClick.Subscribe([this, &uiManager, onSelect] {
        // Tested before onSelect, which may change the flag through Select. Pressing the open tab
        // stays silent but still reaches the owner.
        if (!_isSelected) {
            uiManager.ButtonClickSound();
        }
        onSelect(*this);
    });
}

void UIRebirthCategoryButton::Select() {
    _isSelected = true;
    AddCanvasGroup().SetAlpha(1);
    _panel.SetActive(true);
}

void UIRebirthCategoryButton::Deselect() {
    _isSelected = false;
    AddCanvasGroup().SetAlpha(DESELECTED_ALPHA);
    _panel.SetActive(false);
}

} // namespace Brannok::UI
