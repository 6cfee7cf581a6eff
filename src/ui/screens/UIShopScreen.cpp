/*
 * Pairs each category tab with a page and keeps one tab selected. AddCategory takes over the page
 * and builds its tab; Init then initialises both and selects the first. Clicks and index calls end
 * in the same SelectCategory, which alone changes _current.
 */
#include "ui/screens/UIShopScreen.h"

#include "ui/shop/UIShopCategoryButton.h"

namespace Brannok::UI {

namespace {

constexpr float TABS_HEIGHT = 120;

} // namespace

UIShopScreen::UIShopScreen() : UIScreenFrame("ShopScreen", "Navigation/Shop") {
    Engine::Node& content = Content();
    _tabs = &content.Add<Engine::Node>("Categories");
    _tabs->AnchorMin = _tabs->AnchorMax = {0.5f, 1};
    _tabs->Size = {680, TABS_HEIGHT};
    _tabs->AnchoredPosition = {0, -TABS_HEIGHT / 2};
    _pages = &content.Add<Engine::Node>("Pages");
    _pages->StretchToParent();
    _pages->Size = {0, -TABS_HEIGHT};
    _pages->AnchoredPosition = {0, -TABS_HEIGHT / 2};
}

UIElement& UIShopScreen::AddCategory(const std::string& name, const std::string& labelTerm,
                                     Engine::SpritePtr icon, std::unique_ptr<UIElement> panel) {
    auto& page = static_cast<UIElement&>(_pages->AddChild(std::move(panel)));
    auto& holder = _tabs->Add<Engine::Node>(name + "Tab");
    // The button sits in a holder node, and it is the holder that gets moved along the row.
    holder.Size = UIShopCategoryButton::BUTTON_SIZE;
    auto& button = holder.Add<UIShopCategoryButton>(name, labelTerm, std::move(icon), page);
    _buttons.push_back(&button);
    // The tabs share the row equally.
    const float pitch = 680.0f / static_cast<float>(_buttons.size());
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        // Earlier tabs move too whenever one is added: two tabs have a pitch of 340 and centres at
        // -170 and 170, three have centres near -227, 0 and 227.
        _buttons[i]->Parent()->AnchoredPosition = {pitch * (static_cast<float>(i) + 0.5f) - 340.0f, 0};
    }
    return page;
}

void UIShopScreen::Init(GameManager& gameManager, UIManager& uiManager) {
    UIScreenFrame::Init(gameManager, uiManager);
    for (UIShopCategoryButton* button : _buttons) {
        static_cast<UIElement&>(button->Panel()).Init(gameManager, uiManager);
        button->Init(uiManager, [this](UICategoryButton& clicked) { SelectCategory(clicked); });
    }
    // Without tabs this does nothing and _current stays null.
    SelectCategory(0);
}

void UIShopScreen::SelectCategory(UICategoryButton& button) {
    auto* category = dynamic_cast<UIShopCategoryButton*>(&button);
    // A button of another class gives null here and is ignored, as is the current tab, which would
    // otherwise be deselected and selected again.
    if (category == nullptr || category == _current) {
        return;
    }
    if (_current != nullptr) {
        _current->Deselect();
    }
    _current = category;
    _current->Select();
}

void UIShopScreen::SelectCategory(int index) {
    if (index >= 0 && index < static_cast<int>(_buttons.size())) {
        SelectCategory(*_buttons[static_cast<std::size_t>(index)]);
    }
}

} // namespace Brannok::UI
