/*
 * Tests the storage, recycling, shop, geode and craft panels against the real economy rules,
 * without the launcher or the script driver. The fixture registers the inventory and economy
 * interface with the harness's UI manager, and tests then set the player state directly, show a
 * page and raise button events. What they check is both sides of an action: the player state it
 * changes and the texts and buttons that follow. State that a page reads on being shown must be
 * set before ShowPage or ShowPanel is called.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/CraftItemData.h"
#include "core/RecyclingState.h"
#include "economy/EconomySystem.h"
#include "economy/GameShop.h"
#include "economy/GeodeBreaking.h"
#include "economy/Recycling.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "platform/sdk/RewardedAds.h"
#include "services/AdsManager.h"
#include "services/ServerTimeManager.h"
#include "ui/UITestHarness.h"
#include "ui/craft/UICraftItemTab.h"
#include "ui/craft/UICraftPanel.h"
#include "ui/economy/EconomyInterface.h"
#include "ui/economy/EconomyTutorials.h"
#include "ui/geodes/UIGeodeBreakPanel.h"
#include "ui/inventory/UIInventoryCategoryButton.h"
#include "ui/inventory/UIInventoryScreen.h"
#include "ui/panels/UIInfoPanel.h"
#include "ui/recycling/UIRecyclingPanel.h"
#include "ui/screens/UIShopScreen.h"
#include "ui/shop/UIGameShopPanel.h"
#include "ui/shop/UISellItemTab.h"
#include "ui/shop/UISellItemsPanel.h"
#include "ui/shop/UIShopCategoryButton.h"
#include "ui/shop/UIShopItemTab.h"
#include "ui/storage/UIResourceSelectionPanel.h"
#include "ui/storage/UIResourcesPanel.h"
#include "ui/storage/UIStoragePanel.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok {
namespace {

using UI::InventoryCategoryType;

// An ad source that is always ready and finishes its ad at once.
struct InstantAds : Sdk::RewardedAds {
    bool Ready() const override { return true; }
    // Calls back before returning, so a test can check the reward right after the click without
    // advancing time.
    void Show(std::function<void()> onWatched) override { onWatched(); }
};

// Members are built in order of declaration: harness must stay before economy, whose initialiser
// dereferences the harness's manager.
class EconomyPanelsTest : public ::testing::Test {
protected:
    EconomyPanelsTest() {
        ads = &harness.game.runtime.Root().Add<AdsManager>(source);
        inventory = &UI::UIInventoryScreen::Register(*harness.ui);
        UI::EconomyInterface::Register(*harness.ui, economy, *ads);
        // Recorded as completed before Init, so these tutorials count as played when the interface
        // starts.
        for (const char* id : {UI::EconomyTutorials::RESOURCES, UI::EconomyTutorials::RECYCLING,
                               UI::EconomyTutorials::GEODE, UI::EconomyTutorials::GAME_SHOP}) {
            player().CompletedTutorialsIds.push_back(id);
        }
        // Comes last because the UI is initialised with the screens and panels registered above.
        harness.Init();
    }

    PlayerState& player() const { return harness.game.manager->GameState().PlayerState; }
    int Now() const { return harness.game.time->ServerTime(); }
    void Frames(int n) { harness.game.runtime.AdvanceFrames(n); }
    // Shows an inventory page.
    template <class T> T& ShowPage(InventoryCategoryType type) {
        harness.ui->ShowPanel(*inventory);
        inventory->SelectCategory(inventory->CategoryButton(type));
        Frames(1);
        // The cast is unchecked, so T must be the class of the panel that belongs to the given
        // category.
        return static_cast<T&>(inventory->CategoryPanel(type));
    }

    Testing::UITestHarness harness;
    InstantAds source;
    AdsManager* ads = nullptr;
    EconomySystem economy{*harness.game.manager};
    UI::UIInventoryScreen* inventory = nullptr;
};

TEST_F(EconomyPanelsTest, TheStorageTakesWhatFitsKeepsItsExitWhilePlacingAndUpgradesWithTheMoney) {
    // One unit more than 250 would exceed the capacity, since 1 / 0.004 = 250. Offering 400
    // therefore makes the storage refuse part of the stack.
    player().ResourceItems = {{"R001", 400}}; // 0.004 exp/s a unit, capacity 1
    auto& page = ShowPage<UI::UIResourcesPanel>(InventoryCategoryType::Resources);
    page.StorageButton().onClick.Raise();
    Frames(2);
    auto& storage = *harness.ui->Panel<UI::UIStoragePanel>();
    auto& selection = *harness.ui->Panel<UI::UIResourceSelectionPanel>();
    ASSERT_TRUE(storage.IsOpened());
    ASSERT_TRUE(selection.IsOpened());
    EXPECT_FALSE(selection.IsFullscreen());
    ASSERT_EQ(selection.ShownTabs().size(), 1u);

    storage.OnResourceItemTake(player().ResourceItems[0], 400, {0, -300});
    EXPECT_EQ(player().ResourceItems[0].Count, 150); // 250 units fill 1 exp/s
    EXPECT_FLOAT_EQ(player().StorageState.ExperiencePerSecond, 1.0f);
    EXPECT_EQ(storage.RateText().GetText(), "1/1 exp/s");
    EXPECT_TRUE(storage.IsPlacingItems());
    selection.Close(); // Esc on the selection closes the storage, not while placing
    Frames(1);
    EXPECT_TRUE(storage.IsOpened());

    EXPECT_FALSE(storage.UpgradeButton().Interactable());
    // Exactly the price of level 2, as the balance of 0 after the upgrade shows. The button must
    // react to the money at once, with no frame run between.
    harness.game.manager->AddMoney(400);
    EXPECT_TRUE(storage.UpgradeButton().Interactable());
    storage.UpgradeButton().onClick.Raise();
    EXPECT_EQ(player().StorageState.Level, 2);
    EXPECT_EQ(player().Money, 0);
    EXPECT_EQ(storage.LevelText().GetText(), "Level 2");

    // Once placing is over, the same Close on the selection that was ignored above takes the
    // storage with it.
    harness.game.runtime.Advance(2.0); // the placing sequence ends
    EXPECT_FALSE(storage.IsPlacingItems());
    selection.Close();
    harness.game.runtime.Advance(1.0);
    EXPECT_FALSE(storage.IsOpened());
    EXPECT_FALSE(selection.IsOpened());
}

TEST_F(EconomyPanelsTest, TheRecyclingPageCatchesUpOnTimeAwayAndSkipsWithAWatchedAd) {
    RecyclingState& state = player().RecyclingState;
    state.ResourceItem = {"R001", 10000}; // 2 s a unit
    state.FirstPlaceResourceRecycleTime = 20000;
    // An hour away at 2 s a unit is 3600 / 2 = 1800 units. The timestamp has to be set before the
    // page is shown, as showing it does the catching up.
    state.LastTimestamp = Now() - 3600;
    auto& page = ShowPage<UI::UIRecyclingPanel>(InventoryCategoryType::Recycling);
    EXPECT_EQ(state.ResourceItem.Count, 10000 - 1800);
    EXPECT_EQ(state.RewardAdsLeft, 5);
    ASSERT_TRUE(page.WatchAdButton().ActiveSelf());
    EXPECT_EQ(static_cast<Engine::Text*>(page.WatchAdButton().Find("Text"))->GetText(),
              "Watch an ad:\n-60 min");
    // The ad skips 60 minutes, which is another 1800 units, so 3600 are gone in total.
    page.WatchAdButton().onClick.Raise();
    EXPECT_EQ(state.ResourceItem.Count, 10000 - 3600);
    EXPECT_EQ(state.RewardAdsLeft, 4);
    EXPECT_TRUE(page.CollectButton().Interactable());
    page.CollectButton().onClick.Raise();
    // Both the hour away and the skipped hour are paid in one collection, at 4 experience a unit.
    EXPECT_EQ(player().Experience, 3600 * 4);
    EXPECT_FALSE(page.CollectButton().Interactable());
}

TEST(UIRecyclingPanelTest, TimeTextsDropLeadingZeroParts) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 3725 s is 1 h 2 min 5 s. Zero parts after the first non-zero one stay, as in 01:00:00, and
    // the seconds are shown even alone. Fractions are cut off, not rounded, and negative times
    // show as 00.
    for (const Case& c : {Case{3725, "01:02:05"}, Case{65, "01:05"}, Case{5, "05"}, Case{3600, "01:00:00"},
                          Case{59.9f, "59"}, Case{-3, "00"}}) {
        EXPECT_EQ(UI::UIRecyclingPanel::SecondsToTimeString(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(EconomyPanelsTest, ShopButtonsFollowTheMoneyAndASingleUnitSellsAtOnce) {
    auto& shop = *harness.ui->ScreenAs<UI::UIShopScreen>(UI::NavigationButtonType::Shop);
    player().GameShop->Items[0] = {"I003", 1, 200, ""};
    // One short of the gift's price of 200, so the single coin added below must be what enables
    // the button.
    player().Money = 199;
    harness.ui->ShowPanel(shop);
    Frames(1);
    auto& offers = static_cast<UI::UIGameShopPanel&>(shop.Categories()[0]->Panel());
    UI::UIShopItemTab& gift = *offers.ShopItemTabs()[0];
    EXPECT_EQ(gift.PriceText().GetText(), "200");
    EXPECT_FALSE(gift.BuyButton().Interactable());
    EXPECT_TRUE(offers.UpdateButton().Interactable());
    harness.game.manager->AddMoney(1);
    ASSERT_TRUE(gift.BuyButton().Interactable());
    gift.BuyButton().onClick.Raise();
    EXPECT_EQ(player().Money, 0);
    EXPECT_FALSE(gift.BuyButton().Interactable()); // sold out and no money
    EXPECT_FALSE(offers.UpdateButton().Interactable());

    // Declining the refresh still counts the press and keeps the offers.
    harness.game.manager->AddMoney(100);
    // The press is counted when the question opens; declining it must leave both the offers and
    // the 100 coins alone.
    offers.UpdateButton().onClick.Raise();
    harness.ui->InfoPanel().DeclineButton().onClick.Raise();
    EXPECT_EQ(player().Stats.GameShopUpdateItemsCount, 1);
    EXPECT_EQ(player().GameShop->Items[0].Id, "I003");
    EXPECT_EQ(player().Money, 100);

    shop.SelectCategory(1);
    Frames(1);
    auto& selling = static_cast<UI::UISellItemsPanel&>(shop.Categories()[1]->Panel());
    // The one tab is the gift bought above, now in the player's items.
    ASSERT_EQ(selling.ShownTabs().size(), 1u);
    // The midpoint is 225 and 0.3 x 225 = 67.5, so the half coin is dropped.
    EXPECT_EQ(selling.ShownTabs()[0]->PriceText().GetText(), "67"); // 0.3 x the midpoint of 150-300
    selling.ShownTabs()[0]->SellButton().onClick.Raise();
    EXPECT_TRUE(player().Items.empty());
    // The 100 coins kept from the declined refresh plus 67. One click completes the sale, with no
    // question about how many to sell.
    EXPECT_EQ(player().Money, 167);
    EXPECT_TRUE(selling.NoItemsText().ActiveSelf());
}

TEST_F(EconomyPanelsTest, LeavingTheGeodePageForgetsTheTapsButKeepsTheGeode) {
    player().Items = {{"G001", 2, ""}}; // health 10
    player().GeodeBreak.MainGeodeItemId = "G001";
    // Takes one of the two geodes into the active slot and leaves the other in the items.
    economy.GeodeBreaking().MoveOneToActiveSlot();
    auto& page = ShowPage<UI::UIGeodeBreakPanel>(InventoryCategoryType::Geode);
    for (int i = 0; i < 4; ++i) {
        page.ActiveGeodeButton().onClick.Raise();
    }
    EXPECT_EQ(page.TapsText().GetText(), "Taps: 4/10");
    // Switching category is what counts as leaving. The panel object stays the same, so `page` is
    // still valid after coming back.
    ShowPage<UI::UIRecyclingPanel>(InventoryCategoryType::Recycling);
    ShowPage<UI::UIGeodeBreakPanel>(InventoryCategoryType::Geode);
    EXPECT_EQ(page.TapsText().GetText(), "Taps: 0/10");
    // Ten taps match the full health of 10, as the four from before were dropped. Breaking the
    // geode pulls the last one out of the items, which is why they end up empty.
    for (int i = 0; i < 10; ++i) {
        page.ActiveGeodeButton().onClick.Raise();
    }
    EXPECT_EQ(player().GeodeBreak.ActiveGeodeItemId, "G001"); // the second one moved up
    EXPECT_FALSE(page.DropText().GetText().empty());
    EXPECT_TRUE(player().Items.empty());
}

// The automatic hits keep mining behind the panel: a recipe's count and button follow the resources.
TEST_F(EconomyPanelsTest, TheCraftPanelFollowsResourcesMinedWhileItIsOpen) {
    player().ResourceItems = {{"R003", 99}};
    auto& page = ShowPage<UI::UIResourcesPanel>(InventoryCategoryType::Resources);
    page.CraftButton().onClick.Raise();
    Frames(1);
    auto& craft = *harness.ui->Panel<UI::UICraftPanel>();
    ASSERT_TRUE(craft.IsOpened());
    UI::UICraftItemTab& tab = *craft.Tabs().front();
    // Guards the checks below, which rely on the first tab being the recipe that uses R003.
    ASSERT_EQ(tab.Recipe().ResourceToCraft->Id, "R003");
    EXPECT_EQ(tab.CountText().GetText(), "99/100");
    EXPECT_FALSE(tab.CraftButton().Interactable());
    // No frame is run before the checks, so the open panel has to refresh during this call.
    harness.game.manager->AddResourceItem("R003", 1);
    EXPECT_EQ(tab.CountText().GetText(), "100/100");
    EXPECT_TRUE(tab.CraftButton().Interactable());
    craft.Close();
    // Closing takes time, and the panel must have finished before the next change is made.
    harness.game.runtime.Advance(1.0);
    ASSERT_FALSE(craft.IsOpened());
    // The player now has none left, yet the text stays at 100/100, which shows that the closed
    // panel did not refresh.
    harness.game.manager->AddResourceItem("R003", -100); // no refresh of a closed panel needed
    EXPECT_EQ(tab.CountText().GetText(), "100/100");
}

} // namespace
} // namespace Brannok
