/*
 * Ties one inventory category to the page it controls. The constructor picks the icon for the
 * category and hides the page; from then on Select and Deselect switch the page together with the
 * button's own state. The page is held by plain pointer and not owned, so whoever replaces a page
 * must replace its tab too. The label starts empty and is left for the owner to set.
 */
#include "ui/inventory/UIInventoryCategoryButton.h"

#include "content/RarityType.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

namespace {

Engine::SpritePtr CategoryIcon(InventoryCategoryType type) {
    switch (type) {
    case InventoryCategoryType::Backpack:
        return UIArt::NavigationIcon(NavigationButtonType::Inventory);
    case InventoryCategoryType::Resources:
        return UIArt::ItemIcon(ItemType::Resource, "category_resources", RarityType::Common);
    case InventoryCategoryType::Recycling:
        return UIArt::RecycleIcon();
    case InventoryCategoryType::Geode:
        return UIArt::ItemIcon(ItemType::Geode, "category_geode", RarityType::Rare);
    }
    // Reached only by a value outside the enumerators handled above.
    return nullptr;
}

} // namespace

UIInventoryCategoryButton::UIInventoryCategoryButton(InventoryCategoryType type, Engine::Node& panel)
    : UICategoryButton(std::string("Category_") + CategoryName(type), "", CategoryIcon(type)), _type(type),
      _panel(&panel) {
    Size = BUTTON_SIZE;
    const int width = static_cast<int>(BUTTON_SIZE.x);
    const int height = static_cast<int>(BUTTON_SIZE.y);
    SetFaces(UIArt::ButtonBackground(width, height, UIArt::BUTTON_GREY),
             UIArt::ButtonBackground(width, height, UIArt::GOLD));
    _panel->SetActive(false);
}

void UIInventoryCategoryButton::Select() {
    UICategoryButton::Select();
    _panel->SetActive(true);
}

void UIInventoryCategoryButton::Deselect() {
    UICategoryButton::Deselect();
    _panel->SetActive(false);
}

// The strings also become parts of node names and translation keys, such as Category_geode and
// Inventory/geode, so changing one changes the key that is looked up.
const char* UIInventoryCategoryButton::CategoryName(InventoryCategoryType type) {
    switch (type) {
    case InventoryCategoryType::Backpack:
        return "backpack";
    case InventoryCategoryType::Resources:
        return "resources";
    case InventoryCategoryType::Recycling:
        return "recycling";
    case InventoryCategoryType::Geode:
        return "geode";
    }
    return "";
}

} // namespace Brannok::UI
