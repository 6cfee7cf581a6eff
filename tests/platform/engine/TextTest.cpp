/*
 * Lays out short strings with known character widths and compares the resulting runs with
 * positions worked out by hand. The fixture holds one text box whose settings the tests change
 * before asking for runs again, and its helper joins runs of equal height back into lines. Most
 * checks read the layout directly, while the colour test goes through a recorded draw. A measuring
 * counter shows when lines are reused instead of being broken again. The text size scale is
 * static, so the test that raises it has to put it back for the tests that follow.
 */
#include "platform/engine/Text.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/NullRenderDevice.h"

namespace Engine {
namespace {

// A 10-unit font on the null device measures 5.5 units per character and 10 per line; the text box is
// 110 x 100 with its lower-left corner at the canvas origin, so 20 characters fit on a line.
struct TextFixture : ::testing::Test {
    NullRenderDevice device;
    Text text{"Label"};

    TextFixture() {
        text.Pivot = {0, 0};
        text.Size = {110, 100};
        text.SetFontSize(10);
        text.SetAlignment(TextAlign::Left);
        text.SetVerticalAlignment(TextVAlign::Top);
    }
    // Rebuilds lines from runs by their top edge: a run at a new y opens a line, and one at the
    // same y is appended to it. This relies on the runs of one line following each other. The
    // start value of y lies far outside the box, so the first run opens a line before lines.back()
    // is used.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        float y = 1e9f;
        for (const Text::Run& run : text.LayoutRuns(device)) {
            if (run.topLeft.y != y) {
                lines.emplace_back();
                y = run.topLeft.y;
            }
            lines.back() += run.text;
        }
        return lines;
    }
};

// A null device that counts what it measures.
class CountingDevice : public NullRenderDevice {
public:
    // Forwards to the base class, so the layout is the same as on the plain null device.
    Vec2 MeasureText(std::string_view utf8, float fontSize, bool bold) override {
        ++measured;
        return NullRenderDevice::MeasureText(utf8, fontSize, bold);
    }
    int measured = 0;
};

// The changes pile up on one text, so each case is judged against the state left by the case
// before it. "moved" has to stay ahead of "new text", because its runs are compared with those of
// the first layout.
TEST_F(TextFixture, LinesAreKeptUntilTextStyleDrawnSizeOrWidthChange) {
    CountingDevice counting;
    text.SetText("one two three four five six");
    const std::vector<Text::Run> before = text.LayoutRuns(counting);
    // Without this, a counter that never rises would satisfy the cases that expect no measuring.
    EXPECT_GT(counting.measured, 0);
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool measuresAgain;
    };
    const Change changes[] = {
        {"nothing", [] {}, false},
        {"moved",
         [this] {
             text.AnchoredPosition = {30, 40};
         },
         false},
        {"recoloured",
         [this] {
             text.SetColor({1, 0, 0, 1});
         },
         false},
        {"new text", [this] { text.SetText("one two"); }, true},
        {"bold", [this] { text.SetBold(true); }, true},
        {"font size", [this] { text.SetFontSize(12); }, true},
        {"scaled",
         [this] {
             text.Scale = {2, 2};
         },
         true},
        {"narrower",
         [this] {
             text.Size = {50, 100};
         },
         true},
        {"no wrapping", [this] { text.SetWrap(false); }, true},
    };
    for (const Change& change : changes) {
        change.apply();
        // Reset after the change is applied, so that only measuring done by LayoutRuns counts.
        counting.measured = 0;
        const std::vector<Text::Run> runs = text.LayoutRuns(counting);
        EXPECT_EQ(counting.measured > 0, change.measuresAgain) << change.what;
        if (std::string(change.what) == "moved") {
            ASSERT_EQ(runs.size(), before.size());
            EXPECT_EQ(runs[1].text, before[1].text);
            // Eighteen characters fill the first line and " five" would make 23, so a second run
            // exists to compare.
            EXPECT_EQ(runs[1].topLeft, (before[1].topLeft + Vec2{30, 40}));
        }
    }
}

TEST_F(TextFixture, WrapsAtSpacesBreaksLinesAndSplitsLongWords) {
    text.SetText("one two three four xy\nsix abcdefghijklmnopqrstuvwxyz"); // "xy" fits only without its space
    // "one two three four" has 18 characters and " xy" would make 21, or 115.5 units, so "xy"
    // wraps and the space is dropped. The 26 letters exceed a whole line even on their own, so
    // they are cut after 20, leaving six.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"one two three four", "xy", "six", "abcdefghijklmnopqrst",
                                                 "uvwxyz"}));
    text.SetWrap(false);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"one two three four xy", "six abcdefghijklmnopqrstuvwxyz"}));
}

TEST_F(TextFixture, AlignmentPlacesLinesInTheBox) {
    text.SetText("abcd"); // 22 wide, 10 high
    struct Case {
        TextAlign align;
        TextVAlign valign;
        Vec2 topLeft;
    };
    // y grows upwards and topLeft.y is the upper edge of the line. Centred, x is (110 - 22) / 2 =
    // 44 and the top is 45 + 10 = 55. At the lower right, x is 110 - 22 = 88 and the top is one
    // line height, 10.
    for (const Case& c : {Case{TextAlign::Left, TextVAlign::Top, {0, 100}},
                          Case{TextAlign::Center, TextVAlign::Middle, {44, 55}},
                          Case{TextAlign::Right, TextVAlign::Bottom, {88, 10}}}) {
        text.SetAlignment(c.align);
        text.SetVerticalAlignment(c.valign);
        const auto runs = text.LayoutRuns(device);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_FLOAT_EQ(runs[0].topLeft.x, c.topLeft.x);
        EXPECT_FLOAT_EQ(runs[0].topLeft.y, c.topLeft.y);
    }
}

TEST_F(TextFixture, ColourSpansBecomeRunsSideBySideAndFadeWithTheText) {
    text.SetText("ab<color=#FF0000>cd</color>e");
    text.SetColor({1, 1, 1, 0.5f});
    device.BeginFrame({});
    text.Draw(device);
    const auto& calls = device.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].text, "cd");
    // Two characters are 11 units wide, so "cd" starts at 11 and "e" at 22.
    EXPECT_FLOAT_EQ(calls[1].rect.x, 11);
    EXPECT_FLOAT_EQ(calls[2].rect.x, 22);
    // The span replaces the red, green and blue, while the text's alpha of 0.5 still applies.
    EXPECT_EQ(calls[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(text.PlainText(), "abcde");
    text.SetRichTextEnabled(false);
    EXPECT_EQ(text.PlainText(), "ab<color=#FF0000>cd</color>e");
}

TEST_F(TextFixture, ThePlayersTextSizeGrowsATextOnlyAsFarAsItFitsItsBox) {
    struct Case {
        const char* what;
        std::string text;
        Vec2 box;
        bool wrap;
        float drawn; // at a text size of 1.4
    };
    // The wanted size is 10 * 1.4 = 14, lowered until the text fits but not below its own 10. A
    // box 12 high holds one line of size 12. Ten lines already fill the height of 100, and 20
    // unwrapped characters fill the width of 110, so neither can grow.
    const Case cases[] = {
        {"room to spare", "short", {110, 100}, true, 14},
        {"one line of height 12", "short", {110, 12}, true, 12},
        {"fills its box at its own size", "a\na\na\na\na\na\na\na\na\na", {110, 100}, true, 10},
        {"too tall even at its own size", "a\na\na\na\na\na\na\na\na\na\na\na", {110, 100}, true, 10},
        {"a line that may not wrap, as wide as its box", "twenty characters ok", {110, 100}, false, 10},
    };
    Text::SetSizeScale(1.4f);
    for (const Case& c : cases) {
        text.SetText(c.text);
        text.Size = c.box;
        text.SetWrap(c.wrap);
        EXPECT_FLOAT_EQ(text.DrawnFontSize(device), c.drawn) << c.what;
    }
    // The loop uses only EXPECT checks, so a failing case still gets here and the scale does not
    // leak into other tests.
    Text::SetSizeScale(1.0f);
    EXPECT_FLOAT_EQ(text.DrawnFontSize(device), 10);
}

} // namespace
} // namespace Engine
