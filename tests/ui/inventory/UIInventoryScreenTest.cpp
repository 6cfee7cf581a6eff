/*
 * Drives the backpack screen and the item selection panel: tests put stacks into the game manager,
 * open a panel, press row buttons or call the row methods, then check the visible rows and the
 * player state. One fixture serves them all; it registers the screen, empties the player's items
 * and initialises the harness before a test adds its own stacks. Rows are addressed by their
 * position among the shown ones, so the order of adding decides which row a test touches.
 */
#include "ui/inventory/UIInventoryScreen.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mining/CaveController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/UITestHarness.h"
#include "ui/inventory/UIBackpackFilterButton.h"
#include "ui/inventory/UIBackpackPanel.h"
#include "ui/inventory/UIInventoryCategoryButton.h"
#include "ui/inventory/UIInventoryItemList.h"
#include "ui/inventory/UIInventoryItemTab.h"
#include "ui/inventory/UIInventorySelectionPanel.h"
#include "ui/panels/UIInfoPanel.h"

namespace Brannok {
namespace {

using UI::UIInventoryItemTab;

class UIInventoryScreenTest : public ::testing::Test {
protected:
    // The items are cleared before Init, so a test starts from an empty backpack and row 0 is the
    // first stack it adds.
    UIInventoryScreenTest() {
        screen = &UI::UIInventoryScreen::Register(*harness.ui);
        manager().GameState().PlayerState.Items.clear();
        harness.Init();
        selection = harness.ui->Panel<UI::UIInventorySelectionPanel>();
    }

    GameManager& manager() const { return *harness.game.manager; }
    PlayerState& player() const { return manager().GameState().PlayerState; }
    void ShowBackpack() {
        harness.ui->ShowPanel(*screen);
        harness.game.runtime.AdvanceFrames(1);
    }
    // Builds a new list on each call from the rows shown at that moment. Once a stack is gone its
    // row drops out and later rows move down one index, so an index can't be reused across a
    // removal.
    std::vector<UIInventoryItemTab*> BackpackRows() const {
        return screen->BackpackPanel().Items().ShownTabs();
    }
    std::vector<std::string> BackpackIds() const {
        std::vector<std::string> ids;
        for (UIInventoryItemTab* tab : BackpackRows()) {
            ids.push_back(tab->Stack()->Id);
        }
        return ids;
    }

    Testing::UITestHarness harness;
    UI::UIInventoryScreen* screen = nullptr;
    UI::UIInventorySelectionPanel* selection = nullptr;
};

TEST_F(UIInventoryScreenTest, FiltersListExactlyTheirCategoryInInventoryOrder) {
    // Consumables, scrolls, pickaxe, consumables, geode.
    for (const char* id : {"I002", "IF001", "I005", "I006", "G001"}) {
        manager().AddItem(id, 1, "");
    }
    ShowBackpack();
    EXPECT_EQ(BackpackIds(), (std::vector<std::string>{"I002", "IF001", "I005", "I006", "G001"}));
    // The filters start switched on, as the full list above shows, so one click on each switches
    // them all off and leaves no rows.
    for (UI::UIBackpackFilterButton* filter : screen->BackpackPanel().FilterButtons()) {
        filter->onClick.Raise();
    }
    EXPECT_TRUE(BackpackRows().empty());
    // The enum value doubles as the index into the filter buttons. Switching this one filter back
    // on returns I002 and I006 in the order they were added.
    screen->BackpackPanel().FilterButtons()[static_cast<int>(FilterType::Consumables)]->onClick.Raise();
    EXPECT_EQ(BackpackIds(), (std::vector<std::string>{"I002", "I006"}));
}

TEST_F(UIInventoryScreenTest, RowShowsWhatTheDefinitionAllows) {
    manager().AddItem("I003", 4, "");
    manager().AddItem("I001", 2, "");
    // The third argument is the stack's custom value; for this rune it is the chance that must
    // turn up inside the row's name.
    manager().AddItem("IF002", 1, "55%");
    ShowBackpack();
    const auto rows = BackpackRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->CountText().GetText(), "4");
    EXPECT_EQ(static_cast<Engine::Text*>(rows[0]->UseButton().Find("Text"))->GetText(), "Open");
    EXPECT_TRUE(rows[0]->UseButton().ActiveSelf());
    EXPECT_TRUE(rows[0]->DeleteButton().ActiveSelf());
    EXPECT_FALSE(rows[0]->TakeButton().ActiveSelf());
    // Minerals can be neither used, deleted nor described.
    EXPECT_FALSE(rows[1]->UseButton().ActiveSelf());
    EXPECT_FALSE(rows[1]->DeleteButton().ActiveSelf());
    EXPECT_FALSE(rows[1]->InfoButton().ActiveSelf());
    // A rune's name carries its chance.
    EXPECT_NE(rows[2]->NameText().GetText().find("55%"), std::string::npos);
}

TEST_F(UIInventoryScreenTest, UsingDynamiteUpdatesTheCountAndTheLastOneHidesTheRow) {
    CaveController cave;
    // The manager holds a pointer to this local object, and the harness outlives the test body, so
    // the pointer is reset to null at the end.
    manager().CaveController = &cave;
    manager().AddItem("I002", 3, "");
    ShowBackpack();
    UIInventoryItemTab& row = *BackpackRows().at(0);
    row.UseButton().onClick.Raise();
    EXPECT_EQ(row.CountText().GetText(), "2");
    EXPECT_TRUE(row.ActiveSelf());
    // Calling Use() directly has the same effect as the button: the count went from 3 to 2 above,
    // goes to 1 and 0 here, and at 0 the stack leaves the inventory.
    row.Use();
    row.Use();
    EXPECT_FALSE(row.ActiveSelf());
    EXPECT_TRUE(player().Items.empty());
    EXPECT_EQ(player().Stats.UseDynamiteCount.Value(), 3);
    manager().CaveController = nullptr;
}

TEST_F(UIInventoryScreenTest, RefusedBoosterShowsTheMessageAndKeepsTheItem) {
    // The same booster is already active, so using the item is refused: the panel explains why and
    // the stack still counts 1.
    manager().AddActiveBooster("I006");
    manager().AddItem("I006", 1, "");
    ShowBackpack();
    BackpackRows().at(0)->Use();
    EXPECT_TRUE(harness.ui->InfoPanel().IsOpened());
    EXPECT_EQ(harness.ui->InfoPanel().Description().GetText(),
              harness.localization.Translate("Info/have_activated_booster"));
    EXPECT_TRUE(BackpackRows().at(0)->ActiveSelf());
    EXPECT_EQ(player().Items.at(0).Count.Value(), 1);
}

TEST_F(UIInventoryScreenTest, ConfirmedDeleteCountsTheWholeStack) {
    manager().AddItem("I005", 5, "70%");
    ShowBackpack();
    UIInventoryItemTab& row = *BackpackRows().at(0);
    std::vector<int> checked;
    // Records each count the manager reports. Ending with a single 5 means the deletion is
    // reported once for the whole stack and the cancelled attempt reports nothing.
    auto sub = manager().onDeleteItemsCountChanged.Subscribe([&](int count) { checked.push_back(count); });
    row.DeleteButton().onClick.Raise();
    ASSERT_TRUE(harness.ui->InfoPanel().IsOpened());
    // "Cancel" keeps the stack.
    harness.ui->InfoPanel().AcceptButton().onClick.Raise();
    EXPECT_EQ(player().Items.size(), 1u);
    row.Delete();
    // In this question the decline button is the one that deletes, while the accept button pressed
    // above cancels.
    harness.ui->InfoPanel().DeclineButton().onClick.Raise();
    EXPECT_TRUE(player().Items.empty());
    EXPECT_FALSE(row.ActiveSelf());
    EXPECT_EQ(player().Stats.DeleteItemsCount.Value(), 5);
    EXPECT_EQ(checked, std::vector<int>{5});
}

TEST_F(UIInventoryScreenTest, SelectionForHammersAndOneRuneDimsTheOtherRunes) {
    manager().AddItem("IF001", 1, "70%");
    manager().AddItem("IF002", 1, "50%");
    manager().AddItem("I005", 2, "60%");
    manager().AddItem("IF001", 1, "90%");
    std::vector<std::string> taken;
    // A row qualifies when either list matches: the hammer I005 by type, both IF001 stacks by id.
    // IF002 matches neither and is the only one dimmed.
    selection->Open([&](const ItemState& stack) { taken.push_back(stack.Id + " " + stack.CustomValue); },
                    std::vector<ItemType>{ItemType::Hammer}, std::vector<std::string>{"IF001"});
    EXPECT_EQ(selection->SelectType(), UI::SelectItemsType::ByTypeAndId);
    const auto rows = selection->Items().ShownTabs();
    ASSERT_EQ(rows.size(), 4u);
    std::vector<bool> dimmed;
    for (UIInventoryItemTab* row : rows) {
        dimmed.push_back(row->Fade().ActiveSelf());
        EXPECT_TRUE(row->TakeButton().ActiveSelf());
        EXPECT_FALSE(row->UseButton().ActiveSelf());
    }
    EXPECT_EQ(dimmed, (std::vector<bool>{false, true, false, false}));
    // The callback receives the stack of the pressed row; its custom value tells it from the other
    // IF001 stack, which has 70%.
    rows[3]->TakeButton().onClick.Raise();
    EXPECT_EQ(taken, std::vector<std::string>{"IF001 90%"});
    harness.game.runtime.Advance(1.0);
    EXPECT_FALSE(selection->IsOpened());
}

TEST_F(UIInventoryScreenTest, SelectionRulesOfEachForm) {
    manager().AddItem("I002", 1, "");  // dynamite, usable
    manager().AddItem("G001", 1, "");  // geode, not usable
    manager().AddItem("IF003", 1, ""); // rune
    auto dimmedRows = [&] {
        std::vector<bool> dimmed;
        for (UIInventoryItemTab* row : selection->Items().ShownTabs()) {
            dimmed.push_back(row->Fade().ActiveSelf());
        }
        return dimmed;
    };
    // With the flag set only usable items stay bright, so the geode and the rune are dimmed. The
    // callback can be null here because nothing is taken.
    selection->Open(nullptr, true);
    EXPECT_EQ(dimmedRows(), (std::vector<bool>{false, true, true}));
    selection->Open(nullptr, std::vector<ItemType>{ItemType::Geode});
    EXPECT_EQ(dimmedRows(), (std::vector<bool>{true, false, true}));
    // The ids are given rune first, but the result follows the rows, so dynamite still comes
    // first.
    selection->Open(nullptr, std::vector<std::string>{"IF003", "I002"});
    EXPECT_EQ(dimmedRows(), (std::vector<bool>{false, true, false}));
}

TEST_F(UIInventoryScreenTest, CategoriesSwitchPagesAndTitle) {
    ShowBackpack();
    auto& resources = screen->CategoryButton(UI::InventoryCategoryType::Resources);
    EXPECT_EQ(screen->Title().GetText(), harness.localization.Translate("Inventory/backpack"));
    resources.onClick.Raise();
    EXPECT_EQ(screen->CurrentCategory(), &resources);
    EXPECT_FALSE(screen->BackpackPanel().ActiveSelf());
    EXPECT_TRUE(resources.Panel().ActiveSelf());
    EXPECT_EQ(screen->Title().GetText(), harness.localization.Translate("Inventory/resources"));
}

TEST_F(UIInventoryScreenTest, RowsCloseUpWhenAStackIsUsedUpOrDeleted) {
    CaveController cave;
    manager().CaveController = &cave;
    for (const char* id : {"I003", "I002", "I005", "IF001"}) {
        manager().AddItem(id, 1, "");
    }
    ShowBackpack();
    auto rowTops = [&] {
        std::vector<float> tops;
        for (UIInventoryItemTab* row : BackpackRows()) {
            tops.push_back(row->AnchoredPosition.y);
        }
        return tops;
    };
    const std::vector<float> full = rowTops();
    ASSERT_EQ(full.size(), 4u);
    // Using up the dynamite removes row 1, which brings the hammer from index 2 to index 1 for the
    // next call.
    BackpackRows().at(1)->Use();      // the only dynamite
    // OnDelete() removes the stack at once, without the question that the delete button asks
    // first.
    BackpackRows().at(1)->OnDelete(); // the hammer
    EXPECT_EQ(BackpackIds(), (std::vector<std::string>{"I003", "IF001"}));
    EXPECT_EQ(rowTops(), (std::vector<float>{full[0], full[1]}));
    // Tops grow more negative downwards, so the old top of the third row marks where two rows end.
    // If the tops were 0, -100, -200 and -300, the content height would have to be 200.
    EXPECT_FLOAT_EQ(screen->BackpackPanel().Items().Content().Size.y, -full[2]);
    manager().CaveController = nullptr;
}

TEST_F(UIInventoryScreenTest, InfoButtonShowsTheItemsDescription) {
    manager().AddItem("I002", 1, "");
    ShowBackpack();
    BackpackRows().at(0)->InfoButton().onClick.Raise();
    ASSERT_TRUE(harness.ui->InfoPanel().IsOpened());
    EXPECT_EQ(harness.ui->InfoPanel().Description().GetText(),
              harness.localization.Translate("Description/I002"));
    EXPECT_FALSE(harness.ui->InfoPanel().AcceptButton().ActiveSelf());
}

} // namespace
} // namespace Brannok
