#pragma once

#include <array>
#include <memory>

#include "ui/inventory/InventoryCategoryType.h"
#include "ui/screens/UIScreenBase.h"

namespace Engine {
class Text;
}

namespace Brannok::UI {

class UIBackpackPanel;
class UICategoryButton;
class UIInventoryCategoryButton;

// The inventory screen: four category tabs (backpack, resources, recycling, geode) over their pages and
// a title naming the page shown. The backpack page is built here; the other pages come from their
// features through SetCategoryPanel before Init (until then a page is an empty frame). Register the
// screen with UIManager::SetScreen(NavigationButtonType::Inventory, ...) before UIManager::Init.
class UIInventoryScreen : public UIScreenBase {
public:
    // Builds the screen with the backpack page and empty frames for the other pages.
    UIInventoryScreen();
    ~UIInventoryScreen() override;

    // Registers a new inventory screen and the inventory selection panel with the UI manager (before
    // UIManager::Init) and returns the screen.
    static UIInventoryScreen& Register(UIManager& uiManager);
    // Puts a feature's page in place of a category's page (not the backpack); call before Init.
    UIElement& SetCategoryPanel(InventoryCategoryType type, std::unique_ptr<UIElement> panel);
    // Initialises the recycling, backpack, resources and geode pages, wires the tabs and selects the first.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Shows the tab's page instead of the current one and updates the title; nothing for the current tab.
    void SelectCategory(UICategoryButton& button);
    // Refreshes the title (a change of language shows).
    void OnShown() override;

    // The backpack page.
    UIBackpackPanel& BackpackPanel() const { return *_backpackPanel; }
    // The page of a category.
    UIElement& CategoryPanel(InventoryCategoryType type) const { return *_panels[static_cast<int>(type)]; }
    // The geode break page.
    UIElement& GeodeBreakPanel() const { return CategoryPanel(InventoryCategoryType::Geode); }
    // The recycling page.
    UIElement& RecyclingPanel() const { return CategoryPanel(InventoryCategoryType::Recycling); }
    // The tab of a category.
    UIInventoryCategoryButton& CategoryButton(InventoryCategoryType type) const {
        return *_buttons[static_cast<int>(type)];
    }
    // The tab selected now (null before Init).
    UIInventoryCategoryButton* CurrentCategory() const { return _current; }
    // The title text.
    Engine::Text& Title() const { return *_title; }

private:
    // Shows "Inventory/" + the current category's name.
    void UpdateTitle();

    UIManager* _uiManager = nullptr;
    Engine::Node* _pages = nullptr;
    Engine::Text* _title = nullptr;
    UIBackpackPanel* _backpackPanel = nullptr;
    std::array<UIElement*, INVENTORY_CATEGORY_COUNT> _panels{};
    std::array<UIInventoryCategoryButton*, INVENTORY_CATEGORY_COUNT> _buttons{};
    UIInventoryCategoryButton* _current = nullptr;
};

} // namespace Brannok::UI
