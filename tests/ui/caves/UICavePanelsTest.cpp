/*
 * Checks the cave selection panel, the cave upgrade panel and the cave card against a real game
 * manager, with test cave actions carrying out what the panels ask for. The fixture adds both
 * panels before initialising the harness. The upgrade tests open their panel on a cave built by
 * the test, so the costs do not depend on the game's content. Tests press buttons or call the
 * panel's methods, let frames pass for the animations, and then compare the player's state with
 * what is shown.
 */
#include <memory>

#include <gtest/gtest.h>

#include "content/CaveData.h"
#include "content/GameContent.h"
#include "content/GameData.h"
#include "content/ItemData.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "ui/UITestHarness.h"
#include "ui/caves/TestCaveActions.h"
#include "ui/caves/UICaveCard.h"
#include "ui/caves/UICaveSelectionPanel.h"
#include "ui/caves/UICaveTab.h"
#include "ui/caves/UICaveUpgradePanel.h"
#include "ui/caves/UINeedItemTab.h"
#include "ui/storage/UIResourceItemTab.h"

namespace Brannok {
namespace {

class UICavePanelsTest : public ::testing::Test {
protected:
    UICavePanelsTest() : actions(*harness.game.manager) {
        // The harness UI owns the panels; the fixture keeps plain pointers to them, which are good
        // for as long as the harness lives.
        selection = &harness.ui->AddPanel(std::make_unique<UI::UICaveSelectionPanel>(actions));
        upgrade = &harness.ui->AddPanel(std::make_unique<UI::UICaveUpgradePanel>(actions));
        harness.Init();
    }

    PlayerState& player() const { return harness.game.manager->GameState().PlayerState; }
    int need() { return actions.GetExperienceCountToNextLevel(); }
    // The default of 30 frames gives a panel or card time to finish its opening or closing.
    void Frames(int n = 30) { harness.game.runtime.AdvanceFrames(n); }

    Testing::UITestHarness harness;
    Testing::TestCaveActions actions;
    UI::UICaveSelectionPanel* selection = nullptr;
    UI::UICaveUpgradePanel* upgrade = nullptr;
};

TEST_F(UICavePanelsTest, NewGameListsTheFirstCaveAndADisabledUnlock) {
    selection->Open();
    ASSERT_EQ(selection->CaveTabs().size(), 1u);
    UI::UICaveTab& tab = *selection->CaveTabs()[0];
    EXPECT_EQ(tab.CaveData().Id, "C001");
    EXPECT_TRUE(tab.IsSelected());
    EXPECT_EQ(tab.LevelText().GetText(), "Level 1");
    EXPECT_TRUE(selection->UnlockTab().ActiveSelf());
    // The price reads as owned of needed, and the warning colour goes with the disabled button.
    EXPECT_EQ(selection->NewCavePriceText().GetText(), "0/" + std::to_string(need()));
    EXPECT_EQ(selection->NewCavePriceText().GetColor(), UI::UICaveSelectionPanel::WARNING_COLOR);
    EXPECT_FALSE(selection->UnlockButton().Interactable());
}

TEST_F(UICavePanelsTest, PressingTheSelectedTabKeepsThePanelOpen) {
    int caveChanges = 0;
    // The subscription is kept in a local so that it stays alive while the tab is pressed.
    auto watch = harness.game.manager->onCaveChanged.Subscribe([&caveChanges] { ++caveChanges; });
    selection->Open();
    selection->OnSelect(*selection->CaveTabs()[0]);
    Frames();
    EXPECT_TRUE(selection->IsOpened());
    EXPECT_EQ(caveChanges, 0);
    EXPECT_TRUE(actions.selected.empty());
}

TEST_F(UICavePanelsTest, UnlockingWithExactExperienceOpensAndSelectsTheNextCave) {
    // Exactly the requirement must be enough, and paying it leaves zero. The test for too little
    // experience uses one less, so the two together fix the limit.
    harness.game.manager->AddExperience(need());
    selection->Open();
    EXPECT_TRUE(selection->UnlockButton().Interactable());
    EXPECT_EQ(selection->NewCavePriceText().GetColor(), UI::UICaveSelectionPanel::DEFAULT_COLOR);
    selection->UnlockCave();
    Frames();
    EXPECT_EQ(player().Experience, 0);
    EXPECT_EQ(player().CaveLevel, 2);
    EXPECT_EQ(player().CurrentCave, "C002");
    // The state of the new cave did not exist before; the unlock adds it at the end of the list
    // with level 1.
    EXPECT_EQ(player().CaveStates.back().Level, 1);
    EXPECT_FALSE(selection->IsOpened());
    // Switching back to the first cave through its tab.
    selection->Open();
    ASSERT_EQ(selection->CaveTabs().size(), 2u);
    EXPECT_TRUE(selection->CaveTabs()[1]->IsSelected());
    // Goes through the button's event this time, so the link from the button to the panel is
    // covered too.
    selection->CaveTabs()[0]->TabButton().onClick.Raise();
    Frames();
    EXPECT_EQ(player().CurrentCave, "C001");
    EXPECT_FALSE(selection->CaveTabs()[1]->IsSelected());
    EXPECT_FALSE(selection->IsOpened());
}

TEST_F(UICavePanelsTest, UnlockWithTooLittleExperienceDoesNothing) {
    harness.game.manager->AddExperience(need() - 1);
    selection->Open();
    selection->UnlockCave();
    EXPECT_EQ(player().CaveLevel, 1);
    EXPECT_EQ(player().Experience, need() - 1);
}

// A cave of our own, so each test states exactly what a level costs.
class UICaveUpgradePanelTest : public UICavePanelsTest {
protected:
    UICaveUpgradePanelTest() {
        const GameContent& content = harness.game.manager->Content();
        cave.Id = "C001";
        // Two levels make one upgrade: the first entry holds the cost of going from level 1 to 2,
        // and level 2 is the maximum.
        cave.CaveLevels.resize(2);
        for (const ItemData* item : harness.game.manager->Items()) {
            // Takes the first item that is not a resource, because the two kinds are kept in
            // separate lists of the player and paid from there.
            if (item->ItemType != ItemType::Resource && tool == nullptr) {
                tool = item;
            }
        }
        resource = content.FindAnyItem(harness.game.manager->ResourceItems().front()->Id);
        // What a new game starts with would add to the counts on the tabs, so both lists are
        // emptied.
        player().Items.clear();
        player().ResourceItems.clear();
    }

    CaveData cave;
    const ItemData* tool = nullptr;
    const ItemData* resource = nullptr;
};

TEST_F(UICaveUpgradePanelTest, MoneyOnlyLevelHidesOtherNeedsAndEnablesAtTheCost) {
    // Costs left at zero count as not needed, and their tabs are hidden.
    cave.CaveLevels[0].MineralsCountToUnlock = 10;
    upgrade->Open(cave);
    EXPECT_TRUE(upgrade->MineralsItemTab().ActiveSelf());
    EXPECT_FALSE(upgrade->ExperienceItemTab().ActiveSelf());
    for (int i = 0; i < UI::UICaveUpgradePanel::RESOURCE_TABS; ++i) {
        EXPECT_FALSE(upgrade->ResourceItemTab(i).ActiveSelf());
    }
    EXPECT_EQ(upgrade->MineralsItemTab().Text().GetText(), "0/10");
    EXPECT_TRUE(upgrade->MineralsItemTab().IsNotEnough());
    EXPECT_FALSE(upgrade->UpgradeButton().Interactable());

    harness.game.manager->AddMoney(15);
    // The panel is asked to refresh after the money has been added, so that the tab and the button
    // are judged by the new amount.
    upgrade->UpdateItems();
    EXPECT_FALSE(upgrade->MineralsItemTab().IsNotEnough());
    ASSERT_TRUE(upgrade->UpgradeButton().Interactable());
    upgrade->Upgrade();
    // 15 owned less the cost of 10; the surplus stays with the player.
    EXPECT_EQ(player().Money, 5);
    EXPECT_EQ(actions.GetCaveState("C001")->Level, 2);
    // Level 2 is the last: the maximum marker replaces the costs.
    EXPECT_FALSE(upgrade->BottomObj().ActiveSelf());
    EXPECT_TRUE(upgrade->MaxLevelObj().ActiveSelf());
}

TEST_F(UICaveUpgradePanelTest, ItemNeedsShowHaveOfNeedAndArePaidByKind) {
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(resource, nullptr);
    cave.CaveLevels[0].ExperienceCountToUnlock = 4;
    // The tabs follow the order of this list: the tool takes tab 0, the resource tab 1, and tab 2
    // has nothing to show.
    cave.CaveLevels[0].ItemsToUnlock = {{tool, 3}, {resource, 6}};
    harness.game.manager->AddItem(tool->Id, 5, "");
    harness.game.manager->AddResourceItem(resource->Id, 6);
    harness.game.manager->AddExperience(3);
    upgrade->Open(cave);
    // The owned amount is shown in full even when it is above the need.
    EXPECT_EQ(upgrade->ResourceItemTab(0).Text().GetText(), "5/3");
    EXPECT_FALSE(upgrade->ResourceItemTab(0).IsNotEnough());
    EXPECT_EQ(upgrade->ResourceItemTab(1).Text().GetText(), "6/6");
    EXPECT_FALSE(upgrade->ResourceItemTab(2).ActiveSelf());
    EXPECT_TRUE(upgrade->ExperienceItemTab().IsNotEnough());
    EXPECT_FALSE(upgrade->UpgradeButton().Interactable()); // one short of experience

    harness.game.manager->AddExperience(1);
    upgrade->UpdateItems();
    ASSERT_TRUE(upgrade->UpgradeButton().Interactable());
    upgrade->Upgrade();
    EXPECT_EQ(player().Experience, 0);
    ASSERT_EQ(player().Items.size(), 1u);
    // The upgrade takes 3 of the 5 tools and leaves the rest in their stack.
    EXPECT_EQ(player().Items[0].Count, 2);
    // A used-up resource may leave the list or stay in it with a count of zero; the test accepts
    // both.
    const bool resourceLeft = !player().ResourceItems.empty() && player().ResourceItems[0].Count > 0;
    EXPECT_FALSE(resourceLeft);
}

TEST_F(UICavePanelsTest, CaveCardShowsItsCaveResourcesAndClosesByItself) {
    harness.game.manager->AddResourceItem("R001", 7);
    auto& card = harness.ui->Add<UI::UICaveCard>();
    card.Initialize(*harness.game.manager, *harness.ui);
    card.Set(*actions.GetCaveState("C001"));
    EXPECT_TRUE(card.Front().ActiveSelf());
    card.OnClick();
    Frames(15); // past the half flip
    ASSERT_TRUE(card.IsOpened());
    EXPECT_TRUE(card.Back().ActiveSelf());
    EXPECT_EQ(card.SlotCount(0).GetText(), "7");
    EXPECT_FALSE(card.Slot(UI::UICaveCard::SLOT_COUNT - 1).ActiveSelf());
    // The 15 frames above were a quarter of a second, so the card has been open for 2.45 s here
    // and for 2.55 s after the next step. It must close between the two.
    harness.game.runtime.Advance(2.2); // 2.45 s open
    EXPECT_TRUE(card.IsOpened());
    harness.game.runtime.Advance(0.1);
    EXPECT_FALSE(card.IsOpened());
    Frames(30);
    EXPECT_TRUE(card.Front().ActiveSelf());
    // A second click closes an open card at once.
    card.OnClick();
    Frames(30);
    card.OnClick();
    // No frame has passed since the click: the card counts as closed at once, while the flip back
    // still has to play.
    EXPECT_FALSE(card.IsOpened());
}

} // namespace
} // namespace Brannok
