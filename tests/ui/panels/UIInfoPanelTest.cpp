/*
 * Drives the info panel on a running UI harness and reads back its texts, buttons and open state.
 * Open takes translation keys, which are looked up under the Info/ prefix, and a raised onClick
 * stands in for a tap. Closing takes runtime time, so tests advance the clock before they expect
 * the panel to be gone. The line-break conversion is static and is checked without the harness.
 */
#include "ui/panels/UIInfoPanel.h"

#include <gtest/gtest.h>

#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "ui/UITestHarness.h"

namespace Brannok::UI {
namespace {

class UIInfoPanelTest : public ::testing::Test {
protected:
    void SetUp() override { h.Init(); }
    UIInfoPanel& Panel() { return h.ui->InfoPanel(); }

    Testing::UITestHarness h;
};

TEST_F(UIInfoPanelTest, ShowsOnlyTheButtonsWhoseKeysAreGiven) {
    Panel().Open("delete_selected_item", "", "close", nullptr, nullptr);
    EXPECT_TRUE(Panel().IsOpened());
    EXPECT_FALSE(Panel().AcceptButton().ActiveSelf());
    EXPECT_TRUE(Panel().DeclineButton().ActiveSelf());
    EXPECT_EQ(static_cast<Engine::Text*>(Panel().DeclineButton().Find("Text"))->GetText(),
              h.localization.Translate("Info/close"));

    Panel().Open("delete_selected_item", "delete", "cancel", nullptr, nullptr);
    EXPECT_TRUE(Panel().AcceptButton().ActiveSelf());
    EXPECT_TRUE(Panel().DeclineButton().ActiveSelf());
    EXPECT_EQ(Panel().Description().GetText(), h.localization.Translate("Info/delete_selected_item"));
}

TEST(UIInfoPanelLineBreaks, TypedBackslashNBecomesALineBreak) {
    // In source, "\\n" is two characters, a backslash and an n. A backslash before another letter,
    // or at the very end with nothing after it, has to come out unchanged.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"one\\ntwo", "one\ntwo"},      {"\\n\\n", "\n\n"}, {"no break", "no break"},
        {"back\\slash", "back\\slash"}, {"end\\", "end\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UIInfoPanel::ExpandLineBreaks(c.in), c.out) << c.in;
    }
}

TEST_F(UIInfoPanelTest, DescriptionIsFormattedWithArgumentsAndBrokenIntoLines) {
    Panel().Open("missing_term_{0}\\nsecond", "yes", "", nullptr, nullptr, {"x"});
    // An unknown term shows its key, which still goes through the format and the line breaks.
    EXPECT_EQ(Panel().Description().GetText(), "Info/missing_term_x\nsecond");
}

TEST_F(UIInfoPanelTest, EachButtonClosesPlaysTheSoundAndRunsItsOwnCallback) {
    int accepted = 0, declined = 0;
    Panel().Open(
        "delete_selected_item", "delete", "cancel", [&] { ++accepted; }, [&] { ++declined; });
    // Empties the record of earlier sounds, so the size of 1 below counts the accept click alone.
    h.sounds.clear();
    Panel().AcceptButton().onClick.Raise();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(declined, 0);
    EXPECT_EQ(h.sounds.size(), 1u);
    // Input is cut off within the click itself, before any time passes.
    EXPECT_FALSE(Panel().EffectiveInteractable());
    h.game.runtime.Advance(0.5);
    EXPECT_FALSE(Panel().IsOpened()); // the close animation ends in Hide

    Panel().Open(
        "delete_selected_item", "delete", "cancel", [&] { ++accepted; }, [&] { ++declined; });
    Panel().DeclineButton().onClick.Raise();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(declined, 1);

    Panel().Open("delete_selected_item", "delete", "cancel", nullptr, nullptr);
    Panel().AcceptButton().onClick.Raise(); // no callback: just closes
    h.game.runtime.Advance(0.5);
    EXPECT_FALSE(Panel().IsOpened());
}

TEST_F(UIInfoPanelTest, ReopeningWhileClosingKeepsThePanelOpen) {
    Panel().Open("delete_selected_item", "delete", "", nullptr, nullptr);
    Panel().Close();
    // Reopens 0.05 s into the close. Half a second is enough for a close to finish in the test
    // above, so a leftover Hide would show up here as a closed panel.
    h.game.runtime.Advance(0.05);
    Panel().Open("delete_selected_item", "delete", "", nullptr, nullptr);
    h.game.runtime.Advance(0.5);
    EXPECT_TRUE(Panel().IsOpened());
    EXPECT_FLOAT_EQ(Panel().GetCanvasGroup()->Alpha(), 1.0f);
    EXPECT_TRUE(Panel().EffectiveInteractable());
}

} // namespace
} // namespace Brannok::UI
