/*
 * Assembles the economy's pages and panels and hands their ownership to the UI. Each page is built
 * on the matching part of the economy system, has its tutorial registered where it has one, and is
 * then moved into its screen. Inventory pages go into a screen that must already exist, while the
 * shop screen is created here.
 */
#include "ui/economy/EconomyInterface.h"

#include <memory>

#include "economy/EconomySystem.h"
#include "platform/engine/Text.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/craft/UICraftPanel.h"
#include "ui/economy/EconomyTutorials.h"
#include "ui/geodes/UIGeodeBreakPanel.h"
#include "ui/geodes/UIGeodeBreakSlot.h"
#include "ui/inventory/UIInventoryScreen.h"
#include "ui/recycling/UIRecyclingPanel.h"
#include "ui/recycling/UIRecyclingSlot.h"
#include "ui/screens/UIShopScreen.h"
#include "ui/shop/UIGameShopPanel.h"
#include "ui/shop/UISellItemsPanel.h"
#include "ui/shop/UIShopItemTab.h"
#include "ui/storage/UIResourceSelectionPanel.h"
#include "ui/storage/UIResourcesPanel.h"
#include "ui/storage/UIStoragePanel.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok::UI {

namespace {

// The inventory's resources, recycling and geode pages.
void RegisterInventoryPages(UIManager& uiManager, EconomySystem& economy, AdsManager& ads) {
    // Without an inventory screen its three pages and their tutorials are skipped, but Register
    // still goes on to the shop and the panels.
    auto* inventory = uiManager.ScreenAs<UIInventoryScreen>(NavigationButtonType::Inventory);
    if (inventory == nullptr) {
        return;
    }
    auto resources = std::make_unique<UIResourcesPanel>(economy.Storage(), economy.Crafting());
    // The tutorial is added before the move because the local pointer is null afterwards. Moving a
    // unique_ptr leaves the page itself at the same address, so the button handed over here is
    // still the one on the page.
    EconomyTutorials::Add(uiManager, EconomyTutorials::RESOURCES, resources->StorageButton());
    inventory->SetCategoryPanel(InventoryCategoryType::Resources, std::move(resources));
    auto recycling = std::make_unique<UIRecyclingPanel>(economy.Recycling(), ads);
    EconomyTutorials::Add(uiManager, EconomyTutorials::RECYCLING, recycling->Slot());
    inventory->SetCategoryPanel(InventoryCategoryType::Recycling, std::move(recycling));
    auto geodes = std::make_unique<UIGeodeBreakPanel>(economy.GeodeBreaking());
    EconomyTutorials::Add(uiManager, EconomyTutorials::GEODE, geodes->Slot());
    inventory->SetCategoryPanel(InventoryCategoryType::Geode, std::move(geodes));
}

// The shop screen with the game shop and selling pages.
void RegisterShop(UIManager& uiManager, EconomySystem& economy) {
    // The manager takes the screen at once, and the returned reference is used to fill it in
    // place.
    auto& shop = uiManager.SetScreen(NavigationButtonType::Shop, std::make_unique<UIShopScreen>());
    auto gameShop = std::make_unique<UIGameShopPanel>(economy.GameShop());
    // The timer goes along as the second element, so the tutorial frames it together with the
    // refresh button.
    EconomyTutorials::Add(uiManager, EconomyTutorials::GAME_SHOP, gameShop->UpdateButton(),
                          &gameShop->TimerText());
    shop.AddCategory("GameShopCategory", "Shop/game_shop", UIArt::NavigationIcon(NavigationButtonType::Shop),
                     std::move(gameShop));
    // The selling page is built directly in the call, as no tutorial needs a control from it.
    shop.AddCategory("SellCategory", "Shop/sell", UIArt::MoneyIcon(),
                     std::make_unique<UISellItemsPanel>(economy.Selling()));
}

} // namespace

void EconomyInterface::Register(UIManager& uiManager, EconomySystem& economy, AdsManager& ads) {
    // The pages come first, then the panels, whose order of adding decides which one lies above
    // another.
    RegisterInventoryPages(uiManager, economy, ads);
    RegisterShop(uiManager, economy);
    uiManager.AddPanel(std::make_unique<UIStoragePanel>(economy.Storage()));
    uiManager.AddPanel(std::make_unique<UICraftPanel>(economy.Crafting()));
    // Added last of the three, so it opens above the storage panel.
    uiManager.AddPanel(std::make_unique<UIResourceSelectionPanel>());
}

} // namespace Brannok::UI
