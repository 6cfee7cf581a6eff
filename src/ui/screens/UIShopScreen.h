#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Sprite.h"
#include "ui/screens/UIScreenFrame.h"

namespace Brannok::UI {

class UICategoryButton;
class UIShopCategoryButton;

// The shop screen: a row of category tabs (the game shop, selling) over the page of the selected one.
// The pages come from their features through AddCategory before Init; the first one is selected.
class UIShopScreen : public UIScreenFrame {
public:
    // Builds the screen with no category yet.
    UIShopScreen();

    // Adds a tab with its label term, icon and page; call before Init.
    UIElement& AddCategory(const std::string& name, const std::string& labelTerm, Engine::SpritePtr icon,
                           std::unique_ptr<UIElement> panel);
    // Initialises every page and tab, then selects the first tab.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Shows the tab's page instead of the current one; nothing for the current tab.
    void SelectCategory(UICategoryButton& button);
    // Selects the tab at an index (nothing outside the tabs).
    void SelectCategory(int index);

    // The tabs, in the order added.
    const std::vector<UIShopCategoryButton*>& Categories() const { return _buttons; }
    // The tab selected now (null before Init or without tabs).
    UIShopCategoryButton* CurrentCategory() const { return _current; }

private:
    Engine::Node* _tabs = nullptr;
    Engine::Node* _pages = nullptr;
    std::vector<UIShopCategoryButton*> _buttons;
    UIShopCategoryButton* _current = nullptr;
};

} // namespace Brannok::UI
