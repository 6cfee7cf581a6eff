/*
 * Plays the complete game through scripted clicks and key presses to check its save panels,
 * confirmation switches, key help and the report on offline recycling. ComfortGame starts a game,
 * finishes the tutorials and offers shortcuts into the scene, the device and the message box. Most
 * steps address a button by its full path in the scene and then wait for the panel's animation, so
 * both the path and the wait matter. Tests about what survives a restart run two games one after
 * the other on the same temporary folder.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "app/KeyCommands.h"
#include "app/SdlInputBridge.h"
#include "core/AntiCheatManager.h"
#include "core/SaveTransfer.h"
#include "economy/EconomySystem.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/ServicesGame.h"
#include "ui/comfort/UIComfortPanel.h"
#include "ui/comfort/UIKeyHelpPanel.h"
#include "ui/inventory/UIInventoryItemTab.h"
#include "ui/offline/UIOfflineIncomePanel.h"
#include "ui/panels/UIInfoPanel.h"
#include "ui/rebirth/UIRebirthConfirmPanel.h"
#include "ui/rebirth/UIRebirthScreen.h"
#include "ui/saves/UISaveFilesPanel.h"
#include "ui/saves/UISavePanel.h"
#include "ui/screens/UIShopScreen.h"
#include "ui/settings/UISettingsPanel.h"
#include "ui/shop/UISellItemTab.h"
#include "ui/shop/UISellItemsPanel.h"
#include "ui/shop/UIShopCategoryButton.h"
#include "ui/widgets/UIToggle.h"

namespace Brannok {
namespace {

constexpr const char* SAVES = "Canvas/UIManager/Panels/SavePanel/Window/";

// The game past its start, every tutorial done, with the settings' save panel a click away.
struct ComfortGame : Testing::ServicesGame {
    // By default each game gets a folder of its own. Passing a shared one lets a second game start
    // from the files the first has left.
    explicit ComfortGame(std::shared_ptr<Testing::TempDir> folder = std::make_shared<Testing::TempDir>())
        : ServicesGame(std::move(folder)) {
        // The key commands have to be registered before any script uses "key".
        KeyCommands::Register(*driver, keys);
        // Tutorials are completed up front so that they cannot get between a scripted click and
        // its target.
        Do("wait 2\ncomplete-tutorial all\nwait 1\n");
    }
    // A failed script is reported with its output, but the test goes on; the result is returned
    // for callers that need to stop.
    bool Do(const std::string& script) {
        const bool ok = Run(script);
        EXPECT_TRUE(ok) << out.str();
        return ok;
    }
    GameManager& Manager() const { return scene->Manager(); }
    Device::DeviceServices& Device() const {
        return dynamic_cast<GameSession*>(scene->Find("GameSession"))->DeviceServices();
    }
    std::string Translate(const std::string& term) const { return scene->Texts().Translate(term); }
    // The keyboard's way in, for the script's "key" command.
    SdlInputBridge keys{runtime.GetInput(), *device};
    // The message box's text as shown (with its line breaks).
    std::string Message() const { return Ui().InfoPanel().Description().GetText(); }
    // Opens the save panel through the settings.
    void OpenSaves() {
        // The path starts at the cave screen's HUD, so that screen must be showing and other
        // panels closed.
        Do("click Canvas/UIManager/Screens/CaveScreen/Hud/SettingsTab/SettingsButton\nwait 0.3\n"
           "click Canvas/UIManager/Panels/SettingsPanel/Window/SavesButton\nwait 0.3\n");
    }
};

TEST(ComfortPanelsTest, APastedTextIsRefusedWithItsReasonOrImportedOnlyAfterYes) {
    ComfortGame game;
    game.Do("tap-block 30\n");
    // The click count serves as the mark of a save: it differs between the copied state and the
    // later one, so it tells which of them is in place.
    const int earlyClicks = game.State().PlayerState.Stats.ClickCount;
    game.OpenSaves();
    game.Do(std::string("click ") + SAVES + "CopyButton\n");
    const std::string early = game.Device().ClipboardText();
    // Finding the prefix at position 0 means that the text starts with it.
    ASSERT_EQ(early.rfind(SaveTransfer::PREFIX, 0), 0u) << early;
    EXPECT_EQ(game.Panel<UI::UISavePanel>().Status().GetText(), game.Translate("Saves/copied"));
    // The first Escape closes the save panel and the second the settings. Only then can the block
    // be tapped again.
    game.Do("key Escape\nwait 0.3\nkey Escape\nwait 0.3\ntap-block 40\n");
    const int laterClicks = game.State().PlayerState.Stats.ClickCount;
    ASSERT_GT(laterClicks, earlyClicks);

    // Each text fails for a different reason. Cutting the copy in half keeps its start but loses
    // the end; swapping the first nine characters for "BRANNOK2:" changes the format mark and
    // nothing else; the last one is a complete export written with a different key.
    const struct {
        std::string text;
        const char* reason;
    } refused[] = {
        {"", "Saves/problem_empty"},
        {"hello there", "Saves/problem_not_a_save"},
        {early.substr(0, early.size() / 2), "Saves/problem_damaged"},
        {"BRANNOK2:" + early.substr(9), "Saves/problem_newer_format"},
        {SaveTransfer::Export(game.State(), std::string(36, 'x')), "Saves/problem_other_key"},
    };
    game.OpenSaves();
    // Counted before the refused pastes, because a backup belongs to a replaced save and none of
    // them may add one.
    const std::size_t backups = game.Manager().Backups().Entries().size();
    for (const auto& [text, reason] : refused) {
        game.Device().SetClipboardText(text);
        game.Do(std::string("click ") + SAVES + "PasteButton\nwait 0.3\n");
        EXPECT_TRUE(game.Ui().InfoPanel().IsOpened()) << reason;
        // The reason is searched for within the message, which may say more than that.
        EXPECT_NE(game.Message().find(game.Translate(reason)), std::string::npos) << game.Message();
        game.Do("click Canvas/UIManager/Panels/InfoPanel/Window/DeclineButton\nwait 0.3\n");
        // Declining the box must leave the later game running, whatever was wrong with the text.
        EXPECT_EQ(game.State().PlayerState.Stats.ClickCount, laterClicks) << reason;
    }
    EXPECT_EQ(game.Manager().Backups().Entries().size(), backups);

    // An intact text shows what it holds; "cancel" keeps the game, "replace" puts it in place.
    game.Device().SetClipboardText(early);
    game.Do(std::string("click ") + SAVES + "PasteButton\nwait 0.3\n");
    // Reads the copied text with the game's own key to learn which cave level the question has to
    // mention.
    const SavePreview preview = SaveTransfer::Read(early, Secure::AntiCheatManager::Hash()).preview;
    EXPECT_NE(game.Message().find(std::to_string(preview.CaveLevel)), std::string::npos) << game.Message();
    game.Do("click Canvas/UIManager/Panels/InfoPanel/Window/DeclineButton\nwait 0.3\n");
    EXPECT_EQ(game.State().PlayerState.Stats.ClickCount, laterClicks);
    // The clipboard still holds the copied text, so the same paste can be repeated and accepted
    // this time.
    game.Do(std::string("click ") + SAVES + "PasteButton\nwait 0.3\n" +
            "click Canvas/UIManager/Panels/InfoPanel/Window/AcceptButton\nwait 0.5\n");
    EXPECT_EQ(game.State().PlayerState.Stats.ClickCount, earlyClicks);
    EXPECT_EQ(game.Manager().Backups().Entries().size(), backups + 1) << "the replaced save is kept";
    // The same box that asked the question now reports the result. Its text has the line breaks
    // expanded, so the expected text needs the same treatment.
    EXPECT_EQ(game.Message(), UI::UIInfoPanel::ExpandLineBreaks(game.Translate("Info/save_replaced")));
    EXPECT_FALSE(game.Panel<UI::UISavePanel>().IsOpened());
    EXPECT_FALSE(game.Panel<UI::UISettingsPanel>().IsOpened());
}

TEST(ComfortPanelsTest, ASaveFileWrittenByThePanelLoadsBackFromItsList) {
    ComfortGame game;
    game.Do("tap-block 20\n");
    const int earlyClicks = game.State().PlayerState.Stats.ClickCount;
    game.OpenSaves();
    game.Do(std::string("click ") + SAVES + "SaveFileButton\n");
    const std::filesystem::path folder = UI::UISaveFilesPanel::Folder(game.Manager());
    // A default directory iterator marks the end, so the distance is the number of files. It must
    // be one here, as the row count below relies on it.
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    // A file that is no save is listed with its reason and cannot be loaded.
    std::ofstream(folder / "notes.txt") << "not a save\n";
    game.Do("key Escape\nwait 0.3\nkey Escape\nwait 0.3\ntap-block 30\n");
    game.OpenSaves();
    game.Do(std::string("click ") + SAVES + "LoadFileButton\nwait 0.3\n");
    auto& files = game.Panel<UI::UISaveFilesPanel>();
    // One row for the written save and one for the text file.
    ASSERT_EQ(files.RowCount(), 2u);
    std::size_t loadable = 0;
    // The order of the rows is not assumed. The row that does not mention the text file is the one
    // to load.
    for (std::size_t i = 0; i < files.RowCount(); ++i) {
        if (files.RowDetail(i).find("notes.txt") != std::string::npos) {
            EXPECT_NE(files.RowDetail(i).find(game.Translate("Saves/problem_not_a_save")), std::string::npos);
        } else {
            loadable = i;
        }
    }
    files.RowButton(loadable).onClick.Raise();
    game.Do("wait 0.3\nclick Canvas/UIManager/Panels/InfoPanel/Window/AcceptButton\nwait 0.5\n");
    // The taps made after the file was written are gone, which shows that the older state has been
    // loaded.
    EXPECT_EQ(game.State().PlayerState.Stats.ClickCount, earlyClicks);
}

// The first inventory row showing the stack of the id, null when there is none.
UI::UIInventoryItemTab* RowOf(Engine::Node& node, const std::string& id) {
    for (const auto& child : node.Children()) {
        auto* row = dynamic_cast<UI::UIInventoryItemTab*>(child.get());
        // Rows that are switched off or have no stack do not count as a match, so a hidden row
        // with the same id is passed over. The search then goes on below each child before it
        // moves to the next one, down to null when nothing fits.
        if (row != nullptr && row->ActiveSelf() && row->Stack() != nullptr && row->Stack()->Id == id) {
            return row;
        }
        if (UI::UIInventoryItemTab* found = RowOf(*child, id)) {
            return found;
        }
    }
    return nullptr;
}

TEST(ComfortPanelsTest, TheQuestionSwitchesDecideWhetherDeletingSellingAndRebirthAsk) {
    // Held by the test itself, so the folder outlives the first game and can be given to the
    // second.
    auto dir = std::make_shared<Testing::TempDir>();
    {
        ComfortGame game(dir);
        UIManager& ui = game.Ui();
        PlayerState& player = game.State().PlayerState;
        auto& comfort = game.Panel<UI::UIComfortPanel>();
        // Switched off through the panel: deleting and rebirth no longer ask; selling starts to.
        game.Do("click Canvas/UIManager/Screens/CaveScreen/Hud/SettingsTab/SettingsButton\nwait 0.3\n"
                "click Canvas/UIManager/Panels/SettingsPanel/Window/ComfortButton\nwait 0.3\n"
                "click "
                "Canvas/UIManager/Panels/ComfortPanel/Window/ConfirmDeleteItemRow/ConfirmDeleteItemToggle/"
                "Button\n"
                "click Canvas/UIManager/Panels/ComfortPanel/Window/ConfirmSellRow/ConfirmSellToggle/Button\n"
                "click "
                "Canvas/UIManager/Panels/ComfortPanel/Window/ConfirmRebirthRow/ConfirmRebirthToggle/Button\n"
                "key Escape\nwait 0.3\nkey Escape\nwait 0.3\n");
        // One click flips a switch, so this result also shows where each started: deleting was
        // asking before, selling was not.
        EXPECT_FALSE(comfort.Settings().Asks(UI::DestructiveAction::DeleteItem));
        EXPECT_TRUE(comfort.Settings().Asks(UI::DestructiveAction::Sell));

        game.Manager().AddItem("I002", 2, "");
        game.Manager().AddItem("I003", 1, "");
        game.Do("click Canvas/UIManager/NavigationTab/NavigationPanel/Buttons/Inventory\nwait 0.5\n");
        UI::UIInventoryItemTab* dynamite = RowOf(*ui.InventoryScreen(), "I002");
        ASSERT_NE(dynamite, nullptr);
        // The whole stack goes in one call, and the statistics count its two items, not one
        // deletion.
        dynamite->Delete();
        EXPECT_FALSE(ui.InfoPanel().IsOpened());
        EXPECT_EQ(player.Stats.DeleteItemsCount, 2);

        game.Do("click Canvas/UIManager/NavigationTab/NavigationPanel/Buttons/Shop\nwait 0.5\n");
        auto& shop = *ui.ScreenAs<UI::UIShopScreen>(UI::NavigationButtonType::Shop);
        shop.SelectCategory(1);
        // A frame passes after the change of category before the shown tabs are counted.
        game.runtime.AdvanceFrames(1);
        auto& selling = static_cast<UI::UISellItemsPanel&>(shop.Categories()[1]->Panel());
        auto* sellingPage = &selling;
        // I002 has been deleted above, which leaves the single I003 to sell.
        ASSERT_EQ(sellingPage->ShownTabs().size(), 1u);
        sellingPage->ShownTabs()[0]->SellButton().onClick.Raise();
        // The question needs a moment to open, and the answer below needs the same before the sale
        // is counted.
        game.runtime.Advance(0.3);
        ASSERT_TRUE(ui.InfoPanel().IsOpened());
        EXPECT_EQ(player.Stats.SellItemsCount, 0) << "nothing is sold before yes";
        ui.InfoPanel().AcceptButton().onClick.Raise();
        game.runtime.Advance(0.3);
        EXPECT_EQ(player.Stats.SellItemsCount, 1);

        // Gives what the next rebirth requires, so that a missing confirmation is the only thing
        // in question.
        game.Manager().AddExperience(game.Manager().GetExperienceCountToNextRebirth());
        game.Do("click Canvas/UIManager/NavigationTab/NavigationPanel/Buttons/Rebirth\nwait 0.5\n");
        ui.ScreenAs<UI::UIRebirthScreen>(UI::NavigationButtonType::Rebirth)->Rebirth();
        // With the question off, the rebirth happens within the call and the confirmation panel
        // never opens.
        EXPECT_FALSE(ui.Panel<UI::UIRebirthConfirmPanel>()->IsOpened());
        EXPECT_EQ(player.Stats.RebirthCount, 1);
    }
    // The preferences keep the switches for the next start.
    ComfortGame again(dir);
    auto& comfort = again.Panel<UI::UIComfortPanel>();
    EXPECT_FALSE(comfort.Settings().Asks(UI::DestructiveAction::DeleteItem));
    EXPECT_TRUE(comfort.Settings().Asks(UI::DestructiveAction::Sell));
    EXPECT_FALSE(comfort.Settings().Asks(UI::DestructiveAction::Rebirth));
    // Turning the question back on gives the opposite case: the same call now opens the
    // confirmation panel and leaves the rebirth undone.
    comfort.Settings().SetAsks(UI::DestructiveAction::Rebirth, true);
    again.Manager().AddExperience(again.Manager().GetExperienceCountToNextRebirth());
    again.Do("click Canvas/UIManager/NavigationTab/NavigationPanel/Buttons/Rebirth\nwait 0.5\n");
    again.Ui().ScreenAs<UI::UIRebirthScreen>(UI::NavigationButtonType::Rebirth)->Rebirth();
    EXPECT_TRUE(again.Ui().Panel<UI::UIRebirthConfirmPanel>()->IsOpened());
    // The one rebirth comes from the first game and was loaded with its save; no second one has
    // been added.
    EXPECT_EQ(again.State().PlayerState.Stats.RebirthCount, 1);
}

TEST(ComfortPanelsTest, F1AndTheQuestionMarkOpenAndCloseTheKeyHelp) {
    ComfortGame game;
    auto& help = game.Panel<UI::UIKeyHelpPanel>();
    game.Do("key F1\nwait 0.3\n");
    EXPECT_TRUE(help.IsOpened());
    EXPECT_EQ(help.KeyText(0).GetText(), game.Translate("KeyHelp/key_escape"));
    // The same key closes the panel again, with a longer wait so that the closing can finish.
    game.Do("key F1\nwait 0.5\n");
    EXPECT_FALSE(help.IsOpened());
    // The question mark is a second way in, and Escape closes the panel however it was opened.
    game.Do("key ?\nwait 0.3\n");
    EXPECT_TRUE(help.IsOpened());
    game.Do("key Escape\nwait 0.5\n");
    EXPECT_FALSE(help.IsOpened());
}

TEST(ComfortPanelsTest, WhatTheRecyclerDidWhileTheGameWasClosedIsShownEvenWithNoIncome) {
    auto dir = std::make_shared<Testing::TempDir>();
    {
        ComfortGame game(dir);
        game.Manager().AddResourceItem("R001", 5);
        auto* session = dynamic_cast<GameSession*>(game.scene->Find("GameSession"));
        // LoadBatch returns how many units it took. All five must go in, since the text checked at
        // the end names that number.
        ASSERT_EQ(session->Economy().Recycling().LoadBatch("R001", 5), 5);
        // Loaded an hour ago on the trusted clock: every unit is done by the next start.
        game.State().PlayerState.RecyclingState.LastTimestamp = 1700000000 - 3600;
        // Saved after the timestamp has been moved back, so that the next start finds an hour of
        // recycling to catch up on.
        game.Manager().SaveGame();
    }
    ComfortGame again(dir);
    auto& away = again.Panel<UI::UIOfflineIncomePanel>();
    EXPECT_TRUE(away.IsOpened());
    EXPECT_FALSE(away.Info().ActiveSelf()) << "no income, no time away to tell";
    // Asks for the state in the hierarchy, so a text under a hidden parent counts as hidden even
    // if it is switched on itself.
    EXPECT_FALSE(away.StorageText().ActiveInHierarchy());
    EXPECT_TRUE(away.RecyclingText().ActiveInHierarchy());
    // The expected line is built from the game's own translation with the count put in. It is
    // compared with the start of the shown text, since more may follow it.
    const std::string recycled =
        Localization::Localization::Format(again.Translate("OfflineIncome/recycled"), "5");
    EXPECT_EQ(away.RecyclingText().GetText().rfind(recycled, 0), 0u) << away.RecyclingText().GetText();
}

} // namespace
} // namespace Brannok
