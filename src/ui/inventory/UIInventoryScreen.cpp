/*
 * Holds one page and one tab per category and keeps a single page visible at a time. The
 * constructor builds the pages first, since each tab is created over its page and hides it. Init
 * then sets up the pages, labels and wires the tabs, and selects the first; later clicks arrive at
 * SelectCategory, which swaps the pages and renews the title. Both arrays are indexed by the
 * category's enum value, so a page and its tab share an index.
 */
#include "ui/inventory/UIInventoryScreen.h"

#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/inventory/UIBackpackPanel.h"
#include "ui/inventory/UIInventoryCategoryButton.h"
#include "ui/inventory/UIInventorySelectionPanel.h"

namespace Brannok::UI {

namespace {

constexpr float HEADER_HEIGHT = 190;

// A page whose feature has not given its own: the screen's frame only.
std::unique_ptr<UIElement> EmptyPage(InventoryCategoryType type) {
    auto page =
        std::make_unique<UIElement>(std::string("Page_") + UIInventoryCategoryButton::CategoryName(type));
    page->StretchToParent();
    return page;
}

} // namespace

UIInventoryScreen::UIInventoryScreen() : UIScreenBase("InventoryScreen") {
    _title = &UIBuilder::AddText(*this, "Title", "", {0, -40}, {680, 60}, 40, UIArt::GOLD, true);
    _title->AnchorMin = _title->AnchorMax = {0.5f, 1};
    _pages = &Add<Engine::Node>("Pages");
    _pages->StretchToParent();
    _pages->Size = {0, -HEADER_HEIGHT};
    // The page area is 190 shorter than the screen and its centre moves down by 95, so the space
    // is freed at the top for title and tabs while the bottom edge stays where it was.
    _pages->AnchoredPosition = {0, -HEADER_HEIGHT / 2};
    auto backpack = std::make_unique<UIBackpackPanel>();
    _backpackPanel = backpack.get();
    // Slot 0 must be the backpack's enum value, because CategoryPanel and CategoryButton index by
    // that value.
    _panels[0] = backpack.get();
    _pages->AddChild(std::move(backpack));
    for (int i = 1; i < INVENTORY_CATEGORY_COUNT; ++i) {
        _panels[i] =
            &static_cast<UIElement&>(_pages->AddChild(EmptyPage(static_cast<InventoryCategoryType>(i))));
    }
    auto& tabs = Add<Engine::Node>("Categories");
    tabs.AnchorMin = tabs.AnchorMax = {0.5f, 1};
    tabs.AnchoredPosition = {0, -125};
    tabs.Size = {700, UIInventoryCategoryButton::BUTTON_SIZE.y};
    for (int i = 0; i < INVENTORY_CATEGORY_COUNT; ++i) {
        auto& button =
            tabs.Add<UIInventoryCategoryButton>(static_cast<InventoryCategoryType>(i), *_panels[i]);
        // For indexes 0 to 3 this gives x = -258, -86, 86 and 258. The step of 172 is the button
        // width of 160 plus a gap of 12.
        button.AnchoredPosition = {(static_cast<float>(i) - 1.5f) * 172.0f, 0};
        _buttons[i] = &button;
    }
}

UIInventoryScreen::~UIInventoryScreen() = default;

UIInventoryScreen& UIInventoryScreen::Register(UIManager& uiManager) {
    uiManager.AddPanel(std::make_unique<UIInventorySelectionPanel>());
    return uiManager.SetScreen(NavigationButtonType::Inventory, std::make_unique<UIInventoryScreen>());
}

UIElement& UIInventoryScreen::SetCategoryPanel(InventoryCategoryType type, std::unique_ptr<UIElement> panel) {
    const int index = static_cast<int>(type);
    // The backpack page cannot be replaced: the existing page is returned, and the one passed in
    // is destroyed with its pointer.
    if (type == InventoryCategoryType::Backpack) {
        return *_panels[index];
    }
    _panels[index]->Destroy();
    UIElement& placed = static_cast<UIElement&>(_pages->AddChild(std::move(panel)));
    _panels[index] = &placed;
    // Pages stay hidden until their tab is selected.
    placed.SetActive(false);
    // The tab keeps showing the page it was built with, so it is rebuilt over the new one.
    Engine::Node& tabs = *_buttons[index]->Parent();
    // Parent and position are read before the old tab is destroyed. The new tab has neither label
    // nor click handler until Init gives it both, which is why pages must be placed before Init.
    const Engine::Vec2 position = _buttons[index]->AnchoredPosition;
    _buttons[index]->Destroy();
    auto& button = tabs.Add<UIInventoryCategoryButton>(type, placed);
    button.AnchoredPosition = position;
    _buttons[index] = &button;
    return placed;
}

void UIInventoryScreen::Init(GameManager& gameManager, UIManager& uiManager) {
    _uiManager = &uiManager;
    for (InventoryCategoryType type : {InventoryCategoryType::Recycling, InventoryCategoryType::Backpack,
                                       InventoryCategoryType::Resources, InventoryCategoryType::Geode}) {
        CategoryPanel(type).Init(gameManager, uiManager);
    }
    for (UIInventoryCategoryButton* button : _buttons) {
        button->SetLabel(uiManager.GetLocalization().Translate(
            std::string("Inventory/") + UIInventoryCategoryButton::CategoryName(button->Type())));
        button->Init(uiManager, [this](UICategoryButton& clicked) { SelectCategory(clicked); });
    }
    // Comes last, when the pages are initialised and the manager needed for the title is stored.
    SelectCategory(*_buttons[0]);
}

void UIInventoryScreen::SelectCategory(UICategoryButton& button) {
    auto* category = dynamic_cast<UIInventoryCategoryButton*>(&button);
    // A button of another type casts to null and is ignored, and a click on the current tab ends
    // here too, so its page is not hidden and shown again.
    if (category == nullptr || category == _current) {
        return;
    }
    if (_current != nullptr) {
        _current->Deselect();
    }
    _current = category;
    _current->Select();
    UpdateTitle();
}

void UIInventoryScreen::OnShown() {
    UpdateTitle();
}

void UIInventoryScreen::UpdateTitle() {
    // The screen may be shown before Init has selected a tab; there is no category to name then.
    if (_current == nullptr || _uiManager == nullptr) {
        return;
    }
    _title->SetText(_uiManager->GetLocalization().Translate(
        std::string("Inventory/") + UIInventoryCategoryButton::CategoryName(_current->Type())));
}

} // namespace Brannok::UI
