/*
 * Plays the whole game through scripted key presses and gamepad buttons and checks that they mine,
 * move the focus, and open and close panels. PadGame adds both command sets to the script driver
 * over one shared input bridge. The tests alternate short scripts with checks on clicks, panels
 * and focus; state carries over between scripts, so their order matters.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/GamepadCommands.h"
#include "app/KeyCommands.h"
#include "app/SdlInputBridge.h"
#include "platform/engine/Focus.h"
#include "ui/ServicesGame.h"
#include "ui/caves/UICaveSelectionPanel.h"
#include "ui/comfort/UIKeyHelpPanel.h"

namespace Brannok {
namespace {

constexpr const char* CAVES_BUTTON = "Canvas/UIManager/Screens/CaveScreen/Hud/CavesTab/CavesButton";

// The whole game with every tutorial played, driven by the keyboard's and a gamepad's own paths.
struct PadGame : Testing::ServicesGame {
    // Built after the ServicesGame base, whose runtime and device it needs, and before the
    // constructor body registers the commands that use it.
    SdlInputBridge bridge{runtime.GetInput(), *device};

    PadGame() {
        KeyCommands::Register(*driver, bridge);
        GamepadCommands::Register(*driver, bridge);
        Do("wait 2\ncomplete-tutorial all\nwait 1\n");
    }
    // A failed script is reported with its output, but the test carries on.
    void Do(const std::string& script) { EXPECT_TRUE(Run(script)) << out.str(); }
    int Clicks() const { return State().PlayerState.Stats.ClickCount; }
    bool CavesOpen() const { return Panel<UI::UICaveSelectionPanel>().IsOpened(); }
};

TEST(KeyboardAndGamepadPlay, AGamepadMinesMovesTheFocusPressesAndBacksOut) {
    PadGame game;
    game.Do("pad righttrigger\npad lefttrigger\npad righttrigger\nwait 0.5\n");
    EXPECT_EQ(game.Clicks(), 3) << "each trigger pull taps the block";

    game.Do("pad dpdown\n"); // the first move only shows where the focus is
    game.Do(std::string("expect-focus ") + CAVES_BUTTON + "\npad a\nwait 0.5\n");
    EXPECT_TRUE(game.CavesOpen());
    game.Do("pad righttrigger\n");
    // Still the three taps from the start: the pull made while the panel was open added none.
    EXPECT_EQ(game.Clicks(), 3) << "no taps through an open panel";
    game.Do("pad b\nwait 0.5\n");
    EXPECT_FALSE(game.CavesOpen());
    // Closing the panel returns the focus to the button that opened it.
    game.Do(std::string("expect-focus ") + CAVES_BUTTON + "\n");

    game.Do("pad back\nwait 0.3\n");
    EXPECT_TRUE(game.Panel<UI::UIKeyHelpPanel>().IsOpened());
    game.Do("pad b\nwait 0.5\n");
    EXPECT_FALSE(game.Panel<UI::UIKeyHelpPanel>().IsOpened());
}

TEST(KeyboardAndGamepadPlay, OnTheCaveScreenSpaceTapsTheBlockWhateverHasTheFocusElsewhereItPresses) {
    PadGame game;
    game.Do("key Tab\n");
    ASSERT_TRUE(game.runtime.GetFocus().Shown());
    game.Do("key Space\nkey Space\nwait 0.5\n");
    EXPECT_EQ(game.Clicks(), 2);
    EXPECT_FALSE(game.CavesOpen()) << "Space mined; the focused button stayed unpressed";
    // Return, unlike Space, presses the focused button on the cave screen too.
    game.Do("key Return\nwait 0.5\n");
    ASSERT_TRUE(game.CavesOpen());
    // In the panel Space presses what has the focus: the panel's first control, its close button.
    game.Do(
        "expect-focus Canvas/UIManager/Panels/CaveSelectionPanel/Window/CloseButton\nkey Space\nwait 0.5\n");
    EXPECT_FALSE(game.CavesOpen());
    // The Space that closed the panel did not also mine.
    EXPECT_EQ(game.Clicks(), 2);
    game.Do(std::string("expect-focus ") + CAVES_BUTTON + "\n");
}

} // namespace
} // namespace Brannok
