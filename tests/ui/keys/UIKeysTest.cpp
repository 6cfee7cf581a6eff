/*
 * Checks how keys, chests and key exchange appear on the cave screen, from the key strip to the
 * panels its buttons open. The fixture registers the screen and optionally the key panels, then
 * initialises the harness and shows the screen for a frame; a derived fixture leaves the panels
 * out. Tests give keys through the manager and read the widgets without advancing frames in
 * between, so labels and buttons have to follow a change of the count at once.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "ui/UITestHarness.h"
#include "ui/cave/CaveScreenSetup.h"
#include "ui/cave/UICaveScreen.h"
#include "ui/caves/TestCaveActions.h"
#include "ui/chests/OpenChestAnimation.h"
#include "ui/chests/UIChestTab.h"
#include "ui/chests/UIChestsPanel.h"
#include "ui/keys/KeysSetup.h"
#include "ui/keys/UIChangeKeyPanel.h"
#include "ui/keys/UIChangeKeyTab.h"
#include "ui/keys/UIKeyTab.h"
#include "ui/keys/UIKeysPanel.h"
#include "ui/widgets/FlyingTextController.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"
#include "ui/widgets/UIToggle.h"

namespace Brannok {
namespace {

TEST(UIKeyTabTest, CountsReadShortFromAThousand) {
    // 999 is the last count shown exactly; from 1000 on the text stays "999+". The count is
    // printed on failure to tell which pair went wrong.
    for (const auto& [count, text] : {std::pair{0, "0"}, {999, "999"}, {1000, "999+"}, {123456, "999+"}}) {
        EXPECT_EQ(UI::UIKeyTab::CountText(count), text) << count;
    }
}

// The cave screen with the key features registered the way the game does, on a new game.
class UIKeysTest : public ::testing::Test {
protected:
    explicit UIKeysTest(bool withPanels = true) : actions(*harness.game.manager) {
        screen = &UI::CaveScreenSetup::Register(*harness.ui, actions);
        if (withPanels) {
            UI::KeysSetup::Register(*harness.ui);
        }
        harness.Init();
        harness.ui->ShowPanel(*screen);
        Frames(1);
    }

    GameManager& manager() const { return *harness.game.manager; }
    void Frames(int n) { harness.game.runtime.AdvanceFrames(n); }
    UI::UIChestsPanel& Chests() const { return *harness.ui->Panel<UI::UIChestsPanel>(); }
    UI::UIChestTab& ChestTab(RarityType rarity) const {
        // The rarity's numeric value is the index, so the tabs must stay in the order of the enum.
        return *Chests().ChestTabs()[static_cast<int>(rarity)];
    }
    UI::OpenChestAnimation& Animation() const { return *harness.ui->Panel<UI::OpenChestAnimation>(); }
    int ResultLines() const {
        const UI::FlyingTextController& texts = harness.ui->ChestDropFlyingTexts();
        // Adds the lines still waiting to those already flying, so the sum doesn't depend on how
        // many have started.
        return texts.PendingCount() + texts.FlyingCount();
    }
    void OpenChestsPanel() {
        screen->ChestsButton().onClick.Raise();
        Frames(10);
    }

    // Declared before actions because members are built in this order and actions is constructed
    // from the harness's game manager.
    Testing::UITestHarness harness;
    Testing::TestCaveActions actions;
    UI::UICaveScreen* screen = nullptr;
};

TEST_F(UIKeysTest, TheStripFollowsTheKeyCounts) {
    manager().AddKey(RarityType::Epic, 1000);
    manager().AddKey(RarityType::Rare, 7);
    EXPECT_EQ(screen->KeysPanel().Tab(RarityType::Epic)->CountLabel().GetText(), "999+");
    EXPECT_EQ(screen->KeysPanel().Tab(RarityType::Rare)->CountLabel().GetText(), "7");
    EXPECT_EQ(screen->KeysPanel().Tab(RarityType::Common)->CountLabel().GetText(), "0");
}

TEST_F(UIKeysTest, AChestWithoutAKeyCannotBeOpened) {
    OpenChestsPanel();
    // Drops whatever was played while the panel opened, so that only a sound from OpenChest()
    // could fail the check.
    harness.sounds.clear();
    UI::UIChestTab& tab = ChestTab(RarityType::Rare);
    EXPECT_FALSE(tab.OpenButton().Interactable());
    EXPECT_EQ(tab.KeyCount().GetText(), "x 0");
    // Called directly to get past the disabled button: the method itself must refuse when there is
    // no key.
    tab.OpenChest();
    EXPECT_TRUE(harness.sounds.empty());
    EXPECT_FALSE(Animation().IsOpened());
    EXPECT_EQ(manager().GameState().PlayerState.Stats.ChestOpenedCount.Value(), 0);
}

TEST_F(UIKeysTest, QuickOpeningShowsTheResultAtOnceAndTheLastKeyDisablesTheButton) {
    manager().AddKey(RarityType::Common, 1);
    OpenChestsPanel();
    UI::UIChestTab& tab = ChestTab(RarityType::Common);
    ASSERT_TRUE(tab.OpenButton().Interactable());
    Chests().QuickOpeningToggle().OnClick();
    EXPECT_TRUE(manager().GameState().QuickOpeningIsOn);

    tab.OpenButton().onClick.Raise();
    EXPECT_FALSE(Animation().IsOpened());
    EXPECT_EQ(ResultLines(), static_cast<int>(tab.DropItems().size()));
    EXPECT_FALSE(tab.OpenButton().Interactable());
    EXPECT_EQ(tab.KeyCount().GetText(), "x 0");
}

// The opening is granted before its animation; the animation waits for a tap, and closing it (Esc)
// skips to the result lines.
TEST_F(UIKeysTest, TheAnimationOnlyPresentsWhatIsAlreadyGranted) {
    manager().AddKey(RarityType::Legendary, 1);
    OpenChestsPanel();
    ChestTab(RarityType::Legendary).OpenButton().onClick.Raise();
    // Key and counter are checked before a frame has passed, which proves the grant doesn't wait
    // for the animation.
    EXPECT_EQ(manager().GetPlayerKeyCount(RarityType::Legendary), 0);
    EXPECT_EQ(manager().GameState().PlayerState.Stats.ChestOpenedCount.Value(), 1);
    EXPECT_TRUE(Animation().IsOpened());
    EXPECT_TRUE(harness.ui->HaveOverlayPanel());
    harness.game.runtime.Advance(3);
    EXPECT_TRUE(Animation().WaitingForTap());
    EXPECT_EQ(ResultLines(), 0);

    // Up to here the animation waits for a tap and no line has been shown, so the lines counted
    // afterwards come from closing it.
    Animation().Close();
    EXPECT_FALSE(Animation().IsOpened());
    EXPECT_EQ(ResultLines(), static_cast<int>(ChestTab(RarityType::Legendary).DropItems().size()));
}

TEST_F(UIKeysTest, AnOfferCanBePressedExactlyWhenThePlayerCanPay) {
    screen->ChangeKeyButton().onClick.Raise();
    Frames(10);
    UI::UIChangeKeyTab& commonToRare = *harness.ui->Panel<UI::UIChangeKeyPanel>()->ChangeKeyTabs()[0];
    EXPECT_FALSE(commonToRare.ChangeButton().Interactable());
    EXPECT_EQ(commonToRare.OldKeyText().GetColor(), UI::UIChangeKeyTab::_redTextColor);
    // Five Common keys are exactly the price of one Rare key: the change leaves 0 and 1, and the
    // offer is out of reach again.
    manager().AddKey(RarityType::Common, 5);
    EXPECT_TRUE(commonToRare.ChangeButton().Interactable());
    EXPECT_EQ(commonToRare.OldKeyText().GetColor(), UI::UIChangeKeyTab::_defaultTextColor);
    commonToRare.ChangeButton().onClick.Raise();
    EXPECT_EQ(manager().GetPlayerKeyCount(RarityType::Common), 0);
    EXPECT_EQ(manager().GetPlayerKeyCount(RarityType::Rare), 1);
    EXPECT_FALSE(commonToRare.ChangeButton().Interactable());
}

class UIKeysWithoutPanelsTest : public UIKeysTest {
protected:
    UIKeysWithoutPanelsTest() : UIKeysTest(false) {}
};

TEST_F(UIKeysWithoutPanelsTest, ButtonsOfMissingPanelsAreNotShown) {
    // These buttons lead to panels that this fixture doesn't register, so they hide, while the key
    // strip stays visible without them.
    EXPECT_FALSE(screen->ChestsButton().ActiveSelf());
    EXPECT_FALSE(screen->ChangeKeyButton().ActiveSelf());
    EXPECT_TRUE(screen->KeysPanel().ActiveInHierarchy());
}

} // namespace
} // namespace Brannok
