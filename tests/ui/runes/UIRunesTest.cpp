/*
 * Follows runes from the inventory into the pickaxe's sockets, through the upgrade panel where
 * they gain a level or are destroyed, and through combining two into one. Sockets live in the
 * manager's pickaxe state and held items in the player state, and tests prepare both directly.
 * Placing, destroying and combining change that data during the click or choice, ahead of the
 * animation, so tests check the data first, then advance the runtime and check what the panels
 * show. The last test covers the tutorial tied to the upgrades screen.
 */
#include <string>

#include <gtest/gtest.h>

#include "mining/ManagerBackedGame.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "ui/UITestHarness.h"
#include "ui/inventory/UIInventoryScreen.h"
#include "ui/inventory/UIInventorySelectionPanel.h"
#include "ui/panels/UIInfoPanel.h"
#include "ui/runes/CombineRuneAnimation.h"
#include "ui/runes/PlaceRuneAnimation.h"
#include "ui/runes/RunesSetup.h"
#include "ui/runes/UICombineRunePanel.h"
#include "ui/runes/UICombineRuneSlot.h"
#include "ui/runes/UIPickaxeRuneSlot.h"
#include "ui/runes/UIPickaxeRunesPanel.h"
#include "ui/runes/UIRuneLevelRoller.h"
#include "ui/runes/UIRuneUpgradePanel.h"
#include "ui/runes/UpgradeRuneAnimation.h"
#include "ui/tutorials/TutorialController.h"
#include "ui/upgrades/UIUpgradesScreen.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok {
namespace {

constexpr const char* FORTUNE = "IF001";
constexpr const char* KEYKEEPER = "IF002";
constexpr const char* HAMMER = "I005";

// The upgrades screen with the rune panels and the inventory's selection panel, registered the way the
// game does, on a new game.
class UIRunesTest : public ::testing::Test {
protected:
    UIRunesTest() {
        harness.game.manager->Pickaxe = &mining.pickaxe;
        screen = &UI::UIUpgradesScreen::Register(*harness.ui);
        UI::UIInventoryScreen::Register(*harness.ui);
        UI::RunesSetup::Register(*harness.ui);
        // Clears any starting items, so Items[0] in a test is the first item that test added.
        player().Items.clear();
        harness.Init();
    }

    GameManager& manager() const { return *harness.game.manager; }
    PlayerState& player() const { return manager().GameState().PlayerState; }
    void Frames(int n) { harness.game.runtime.AdvanceFrames(n); }
    // Puts a rune into a socket directly, without using up an item or playing the placing
    // animation. The slot must be an existing socket index.
    void Seat(int slot, const std::string& id, int level) {
        PickaxeRuneState rune;
        rune.Id = id;
        rune.Level = level;
        manager().PickaxeState().Runes[static_cast<std::size_t>(slot)] = rune;
    }
    UI::UIPickaxeRuneSlot& Slot(int index) const {
        return *screen->RunesPanel().Slots()[static_cast<std::size_t>(index)];
    }
    template <class T> T& Panel() const { return *harness.ui->Panel<T>(); }

    Testing::UITestHarness harness;
    // Declared after the harness because it is built from the harness's manager, and ready before
    // the constructor body takes the address of its pickaxe.
    Testing::ManagerBackedGame mining{*harness.game.manager};
    UI::UIUpgradesScreen* screen = nullptr;
};

TEST_F(UIRunesTest, ARuneAlreadyPlacedIsRefusedWithAMessageAndKept) {
    // The rune sits in socket 0 while the choice is made for socket 1, so the duplicate check has
    // to cover the whole pickaxe and not just the socket being filled.
    Seat(0, FORTUNE, 3);
    manager().AddItem(FORTUNE, 1, "60%");
    Slot(1).OnRuneChosen(player().Items[0]);
    EXPECT_TRUE(harness.ui->InfoPanel().IsOpened());
    EXPECT_EQ(harness.ui->InfoPanel().Description().GetText(),
              harness.localization.Translate("Info/this_rune_placed"));
    // The refusal comes before the item is used up, so the player loses nothing.
    EXPECT_EQ(player().Items[0].Count.Value(), 1);
    EXPECT_FALSE(Panel<UI::PlaceRuneAnimation>().IsOpened());
}

TEST_F(UIRunesTest, PlacingPlaysTheAnimationAndTheSocketShowsTheRuneAfterIt) {
    manager().AddItem(KEYKEEPER, 1, "100%");
    Slot(2).OnRuneChosen(player().Items[0]);
    EXPECT_TRUE(player().Items.empty());
    EXPECT_TRUE(Panel<UI::PlaceRuneAnimation>().IsOpened());
    EXPECT_TRUE(harness.ui->HaveOverlayPanel());
    // Six seconds outlast the animation. The socket then swaps its plus for the icon, and a newly
    // placed rune starts at level 1.
    harness.game.runtime.Advance(6);
    EXPECT_FALSE(Panel<UI::PlaceRuneAnimation>().IsOpened());
    EXPECT_TRUE(Slot(2).Icon().ActiveSelf());
    EXPECT_FALSE(Slot(2).Plus().ActiveSelf());
    EXPECT_EQ(Slot(2).LevelText().GetText(), "Lv 1");
}

// The connect button follows what the chosen item may do: a hammer always, the same rune only below the
// rune's highest level.
TEST_F(UIRunesTest, ConnectIsOfferedForAHammerAndForTheSameRuneBelowItsMaxLevel) {
    // Level 10 is this rune's highest, so a second rune of the same kind cannot raise it and the
    // hammer is the one item that can be connected.
    Seat(0, FORTUNE, 10);
    manager().AddItem(FORTUNE, 1, "50%");
    manager().AddItem(HAMMER, 1, "100%");
    UI::UIRuneUpgradePanel& panel = Panel<UI::UIRuneUpgradePanel>();
    panel.Open(0);
    EXPECT_FALSE(panel.ConnectButton().Interactable());
    EXPECT_EQ(panel.PercentageText().GetText(), "0%");
    panel.OnItemChosen(player().Items[0]);
    EXPECT_FALSE(panel.ConnectButton().Interactable());
    // The hammer was added second, hence index 1. Its 100% makes the outcome certain, so the test
    // does not depend on a random roll.
    panel.OnItemChosen(player().Items[1]);
    EXPECT_TRUE(panel.ConnectButton().Interactable());
    EXPECT_EQ(panel.PercentageText().GetText(), "100%");

    // A sure hammer destroys the rune; after the animation the socket is free and the panel closes.
    panel.ConnectButton().onClick.Raise();
    EXPECT_FALSE(manager().PickaxeState().Runes[0].has_value());
    EXPECT_TRUE(Panel<UI::UpgradeRuneAnimation>().IsOpened());
    harness.game.runtime.Advance(5);
    EXPECT_FALSE(Panel<UI::UpgradeRuneAnimation>().IsOpened());
    EXPECT_FALSE(panel.IsOpened());
    EXPECT_TRUE(Slot(0).Plus().ActiveSelf());
}

TEST_F(UIRunesTest, ASureRuneRaisesTheLevelAndTheRollerFollows) {
    Seat(1, KEYKEEPER, 2);
    manager().AddItem(KEYKEEPER, 1, "99%");
    UI::UIRuneUpgradePanel& panel = Panel<UI::UIRuneUpgradePanel>();
    panel.Open(1);
    EXPECT_EQ(panel.RuneLevelRoller().ShownLevel(), 2);
    panel.OnItemChosen(player().Items[0]);
    panel.ConnectButton().onClick.Raise();
    harness.game.runtime.Advance(5);
    EXPECT_EQ(manager().PickaxeState().Runes[1]->Level.Value(), 3);
    EXPECT_EQ(panel.RuneLevelRoller().ShownLevel(), 3);
    // Unlike after the hammer, the socket still holds a rune, so the panel stays open.
    EXPECT_TRUE(panel.IsOpened());
    EXPECT_FALSE(panel.ConnectButton().Interactable());
}

TEST_F(UIRunesTest, CombineNeedsBothSlotsAndTheMoney) {
    UI::UICombineRunePanel& panel = Panel<UI::UICombineRunePanel>();
    manager().AddItem(FORTUNE, 1, "30%");
    manager().AddItem(FORTUNE, 1, "45%");
    // Leaves the player one coin short of the price.
    player().Money = panel.PriceToCombine() - 1;
    panel.Open();
    Frames(1);
    // Fills the slots directly instead of picking from the inventory, then refreshes the panel by
    // hand.
    panel.Slots()[0]->Set(ItemState{FORTUNE, 0, "30%"});
    panel.Slots()[1]->Set(ItemState{FORTUNE, 0, "45%"});
    panel.Refresh();
    // Both slots are filled by now, so the missing coin is what keeps the button off.
    EXPECT_FALSE(panel.CombineButton().Interactable());
    EXPECT_EQ(panel.MoneyText().GetColor(), UI::UICombineRunePanel::_warningTextColor);
    // No Refresh follows: the button has to react to the change of money by itself.
    manager().AddMoney(1);
    EXPECT_TRUE(panel.CombineButton().Interactable());

    panel.CombineButton().onClick.Raise();
    // Two runes go in and one comes out with their percentages added: 30 + 45 = 75. The money was
    // exactly the price, so paying it leaves 0.
    ASSERT_EQ(player().Items.size(), 1u);
    EXPECT_EQ(player().Items[0].CustomValue, "75%");
    EXPECT_EQ(player().Money.Value(), 0);
    EXPECT_TRUE(Panel<UI::CombineRuneAnimation>().IsOpened());
    // While it plays, this animation does not count as an overlay panel, whereas the placing
    // animation does.
    EXPECT_FALSE(harness.ui->HaveOverlayPanel());
    harness.game.runtime.Advance(3);
    EXPECT_FALSE(Panel<UI::CombineRuneAnimation>().IsOpened());
    EXPECT_FALSE(panel.Slots()[0]->Stack().has_value());
    EXPECT_FALSE(panel.CombineButton().Interactable());
}

TEST_F(UIRunesTest, TheRunePanelTutorialStartsWhenTheScreenShowsAndARuneIsHeld) {
    // Shows the screen with no rune held first, to prove that opening it is not enough to start
    // the tutorial.
    harness.ui->ShowPanel(*screen);
    Frames(5);
    EXPECT_FALSE(TutorialController::Ensure().TutorialPlaying);
    // Goes back to the cave screen, so that the upgrades screen is shown anew once the rune is
    // held.
    harness.ui->ShowPanel(*harness.ui->CaveScreen());
    manager().AddItem(FORTUNE, 1, "20%");
    harness.ui->ShowPanel(*screen);
    Frames(5);
    ASSERT_NE(TutorialController::Ensure().CurrentTutorial(), nullptr);
    EXPECT_EQ(TutorialController::Ensure().CurrentTutorial()->TutorialId(), "rune_panel_tutorial");
}

} // namespace
} // namespace Brannok
