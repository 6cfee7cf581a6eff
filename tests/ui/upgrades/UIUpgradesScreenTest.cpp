/*
 * Checks prices, purchases, the level cap and purchase feedback on the upgrades screen, using the
 * harness's game manager. The fixture gives the manager a pickaxe, registers the screen,
 * initialises the harness and shows the screen. Tests then write levels or money into the
 * manager's state and make the tabs catch up by calling UpdateStats(), raising a pickaxe event or
 * showing the screen again. The last test builds its own harness to compare the pickaxe picture
 * here with the one in the cave.
 */
#include "ui/upgrades/UIUpgradesScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "mining/ManagerBackedGame.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "ui/UITestHarness.h"
#include "ui/art/UIArt.h"
#include "ui/cave/CaveScreenSetup.h"
#include "ui/cave/UICaveScreen.h"
#include "ui/caves/TestCaveActions.h"
#include "ui/upgrades/UIPickaxeUpgradeTabBase.h"
#include "ui/upgrades/UIRotatingObject.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok {
namespace {

// The values index UpgradeTabs(), so they must follow the order in which the screen holds its
// tabs.
enum Tab { Speed = 0, Wealth = 1, Experience = 2, AutoClick = 3 };

class UIUpgradesScreenTest : public ::testing::Test {
protected:
    UIUpgradesScreenTest() {
        // Set before Init() and ShowPanel(), so the pickaxe is already there when the screen
        // starts up.
        harness.game.manager->Pickaxe = &mining.pickaxe;
        screen = &harness.ui->SetScreen(UI::NavigationButtonType::Upgrades,
                                        std::make_unique<UI::UIUpgradesScreen>());
        harness.Init();
        harness.ui->ShowPanel(*screen);
        harness.game.runtime.AdvanceFrames(1);
    }

    UI::UIPickaxeUpgradeTabBase& TabOf(Tab tab) const { return *screen->UpgradeTabs()[tab]; }
    // Gives the live state, not a copy. Tests that write a level through it follow up with
    // UpdateStats() or an event before reading the tab.
    PickaxeState& Levels() const { return harness.game.manager->PickaxeState(); }
    void SetMoney(int money) {
        // Adds the difference to reach the wanted sum: with 500 in hand and 120 wanted, it adds
        // -380.
        harness.game.manager->AddMoney(money - harness.game.manager->GameState().PlayerState.Money);
    }

    Testing::UITestHarness harness;
    // Built from the harness's manager, so it must be declared after the harness.
    Testing::ManagerBackedGame mining{*harness.game.manager};
    UI::UIUpgradesScreen* screen = nullptr;
};

TEST_F(UIUpgradesScreenTest, PricesFollowTheDesignerTables) {
    const SceneData& scene = harness.game.manager->Content().Scene();
    // Auto-click starts at level 0 and costs exactly the base price there.
    EXPECT_EQ(Levels().AutoClickLevel.Value(), 0);
    EXPECT_EQ(TabOf(AutoClick).CurrentPrice(), scene.AutoClickUpgrade.BasePrice);
    // Wealth starts at level 1, not 0, and still costs the base price there.
    EXPECT_EQ(TabOf(Wealth).CurrentPrice(), scene.WealthUpgrade.BasePrice);
    Levels().WealthLevel = 3;
    TabOf(Wealth).UpdateStats();
    EXPECT_EQ(TabOf(Wealth).CurrentPrice(), scene.WealthUpgrade.GetPrice(3));
    // The speed tab is backed by DamageLevel, which is why its level text reads 76 below.
    Levels().DamageLevel = 76;
    TabOf(Speed).UpdateStats();
    EXPECT_EQ(TabOf(Speed).CurrentPrice(), scene.SpeedUpgrade.GetPrice(76));
    Levels().AutoClickLevel = 4;
    TabOf(AutoClick).UpdateStats();
    EXPECT_EQ(TabOf(AutoClick).CurrentPrice(), scene.AutoClickUpgrade.GetPrice(4));
    EXPECT_EQ(TabOf(Speed).LevelText().GetText(), "76");
}

TEST_F(UIUpgradesScreenTest, ExactMoneyBuysTheLevelAndLeavesNothing) {
    UI::UIPickaxeUpgradeTabBase& wealth = TabOf(Wealth);
    SetMoney(wealth.CurrentPrice() - 1);
    EXPECT_FALSE(wealth.UpgradeButton().Interactable());
    // Calling Upgrade() directly goes around the disabled button, so the tab itself has to refuse
    // when one coin is missing.
    wealth.Upgrade();
    EXPECT_EQ(Levels().WealthLevel.Value(), 1);

    std::vector<std::string> events;
    // Subscribed after the refused attempt, so the list covers only the purchase that follows.
    auto sub = harness.game.manager->onProductEvent.Subscribe(
        [&](const std::string& name, const GameManager::AnalyticsProperties&) { events.push_back(name); });
    // Kept in a local because CurrentPrice() moves on to the next level's price once the purchase
    // goes through.
    const int price = wealth.CurrentPrice();
    SetMoney(price);
    EXPECT_TRUE(wealth.UpgradeButton().Interactable());
    wealth.UpgradeButton().onClick.Raise();
    EXPECT_EQ(Levels().WealthLevel.Value(), 2);
    EXPECT_EQ(harness.game.manager->GameState().PlayerState.Money.Value(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"upgrade_pickaxe_wealth"});
    // The new level's price is shown and no longer affordable.
    EXPECT_GT(wealth.CurrentPrice(), price);
    EXPECT_FALSE(wealth.UpgradeButton().Interactable());
}

TEST_F(UIUpgradesScreenTest, MaxLevelShowsMaxAndRefusesWhateverTheMoney) {
    UI::UIPickaxeUpgradeTabBase& wealth = TabOf(Wealth);
    const SceneData& scene = harness.game.manager->Content().Scene();
    Levels().WealthLevel = static_cast<int>(scene.WealthUpgrade.MaxLevel);
    // The level was written straight into the state, so the event is what tells the tab to redraw.
    mining.pickaxe.onWealthChanged.Raise();
    SetMoney(1'000'000'000);
    EXPECT_FALSE(wealth.UpgradeButton().Interactable());
    EXPECT_EQ(wealth.PriceText().GetText(), "MAX");
    wealth.Upgrade();
    EXPECT_EQ(Levels().WealthLevel.Value(), static_cast<int>(scene.WealthUpgrade.MaxLevel));
    EXPECT_EQ(harness.game.manager->GameState().PlayerState.Money.Value(), 1'000'000'000);
}

TEST_F(UIUpgradesScreenTest, MoneyChangedWhileHiddenIsPickedUpWhenShown) {
    UI::UIPickaxeUpgradeTabBase& experience = TabOf(Experience);
    SetMoney(0);
    harness.ui->ShowPanel(*harness.ui->CaveScreen());
    harness.game.runtime.AdvanceFrames(1);
    // Sets the sum without AddMoney() while another panel is up, so the tab has to read the money
    // afresh when it is shown.
    harness.game.manager->GameState().PlayerState.Money = experience.CurrentPrice();
    harness.ui->ShowPanel(*screen);
    harness.game.runtime.AdvanceFrames(1);
    EXPECT_TRUE(experience.UpgradeButton().Interactable());
}

TEST_F(UIUpgradesScreenTest, PurchaseFeedbackSpinsTheSlotAndPlaysTheSound) {
    SetMoney(TabOf(Speed).CurrentPrice());
    // Drops earlier sounds, so that a clip found below comes from this purchase.
    harness.sounds.clear();
    TabOf(Speed).Upgrade();
    harness.game.runtime.Advance(0.15);
    // At 0.15 seconds the slot is still spinning fast. At 0.35 seconds in all, it must be back at
    // its resting speed.
    EXPECT_GT(screen->PickaxeSlot().rotateSpeed, 50.0f);
    harness.game.runtime.Advance(0.2);
    EXPECT_FLOAT_EQ(screen->PickaxeSlot().rotateSpeed, UI::UIUpgradesScreen::SLOT_REST_SPEED);
    const std::string clip = harness.game.manager->SoundData().UpgradePickaxe;
    EXPECT_NE(std::find(harness.sounds.begin(), harness.sounds.end(), clip), harness.sounds.end());
    EXPECT_EQ(Levels().DamageLevel.Value(), 2);
}

TEST(UIPickaxePictureTest, CaveAndUpgradesScreensShowElementDamageLevelMinusOne) {
    Testing::UITestHarness harness;
    Testing::TestCaveActions actions(*harness.game.manager);
    UI::UICaveScreen& cave = UI::CaveScreenSetup::Register(*harness.ui, actions);
    auto& upgrades = harness.ui->SetScreen(UI::NavigationButtonType::Upgrades,
                                           std::make_unique<UI::UIUpgradesScreen>(nullptr));
    harness.Init();
    const std::vector<std::string>& names = harness.game.manager->GameData().PickaxeSprites;
    // The cases below read elements 0 to 2, so a shorter list has to stop the test first.
    ASSERT_GE(names.size(), 3u);
    const int last = static_cast<int>(names.size());
    const struct {
        int damageLevel;
        // Levels count from 1 and elements from 0, so level 3 shows element 2. A level beyond the
        // list, such as 150, stays on the last element.
        std::size_t element;
    } cases[] = {{1, 0}, {2, 1}, {3, 2}, {last, names.size() - 1}, {150, names.size() - 1}};
    for (const auto& c : cases) {
        harness.game.manager->PickaxeState().DamageLevel = c.damageLevel;
        // Both screens are refreshed by hand because the level was written directly into the
        // state.
        cave.UpdatePickaxeIcon();
        upgrades.UpdatePickaxeIcon();
        const Engine::SpritePtr expected = UI::UIArt::Pickaxe(names[c.element]);
        EXPECT_EQ(cave.PickaxeAnimator().GetSprite(), expected) << "damage level " << c.damageLevel;
        EXPECT_EQ(upgrades.PickaxeImage().GetSprite(), expected) << "damage level " << c.damageLevel;
    }
    // Neighbouring elements of the list are different pictures.
    EXPECT_NE(UI::UIArt::Pickaxe(names[0]), UI::UIArt::Pickaxe(names[1]));
}

} // namespace
} // namespace Brannok
