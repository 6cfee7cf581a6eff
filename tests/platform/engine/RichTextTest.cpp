/*
 * Checks the colour tag parser and the Color conversions, mostly through tables of cases run by
 * parameterised tests. Parse turns text into spans with an optional colour, where no value means
 * that no tag applies. Malformed tags are kept as visible text.
 */
#include "platform/engine/RichText.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color HALF_BLUE{0, 0, 1, 128.0f / 255.0f};

using Spans = std::vector<RichText::Span>;

struct ParseCase {
    const char* text;
    Spans expected;
};

class RichTextParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParseTest, SplitsIntoColourSpans) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(RichText::Parse(c.text), c.expected) << c.text;
}

// Closing a tag returns to the colour around it, so z is red again after the green y. A tag left
// open colours the rest of the text. In the last case the empty pair yields no span, and the two
// red neighbours a and b merge into one span ab.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParseTest,
    ::testing::Values(ParseCase{"plain", {{"plain", std::nullopt}}}, ParseCase{"", {}},
                      ParseCase{"a<color=#FF0000>b</color>c",
                                {{"a", std::nullopt}, {"b", RED}, {"c", std::nullopt}}},
                      ParseCase{"<color=#ff0000>x<color=#00FF00>y</color>z</color>!",
                                {{"x", RED}, {"y", GREEN}, {"z", RED}, {"!", std::nullopt}}},
                      ParseCase{"<color=#FF0000>+1 EPIC KEY", {{"+1 EPIC KEY", RED}}},
                      ParseCase{"<color=#0000FF80>see-through</color>", {{"see-through", HALF_BLUE}}},
                      ParseCase{"<color=#GG0000>bad</color>", {{"<color=#GG0000>bad</color>", std::nullopt}}},
                      ParseCase{"<color=red>named</color>", {{"<color=red>named</color>", std::nullopt}}},
                      ParseCase{"stray</color> end", {{"stray</color> end", std::nullopt}}},
                      ParseCase{"<color=#FF0000", {{"<color=#FF0000", std::nullopt}}},
                      ParseCase{"<color=#FF0000></color>same<color=#FF0000>a</color><color=#FF0000>b</color>",
                                {{"same", std::nullopt}, {"ab", RED}}}));

TEST(RichText, StripKeepsWhatIsShown) {
    EXPECT_EQ(RichText::Strip("5 <color=#FFE272>10%</color> <b>"), "5 10% <b>");
}

struct HexCase {
    const char* text;
    bool ok;
    Color color;
};

class ColorHexTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(ColorHexTest, ParsesOnlyWholeHexColours) {
    const HexCase& c = GetParam();
    const Color untouched{0.1f, 0.2f, 0.3f, 0.4f};
    // Starts from a colour no case uses, so a failed parse that wrote even one channel would show.
    Color out = untouched;
    // Streaming a null char pointer is undefined, hence the substitute word.
    EXPECT_EQ(Color::FromHex(c.text, out), c.ok) << (c.text ? c.text : "null");
    EXPECT_EQ(out, c.ok ? c.color : untouched);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorHexTest,
                         ::testing::Values(HexCase{"#FF0000", true, RED},
                                           HexCase{"#0000ff80", true, HALF_BLUE},
                                           HexCase{"FF0000", false, {}}, HexCase{"#FF000", false, {}},
                                           HexCase{"#FF00000", false, {}}, HexCase{"#FF00ZZ", false, {}},
                                           HexCase{"", false, {}}, HexCase{nullptr, false, {}}));

TEST(Color, PacksToRgbaBytes) {
    // Red takes the highest byte and alpha the lowest. 0.5 * 255 is 127.5 and rounds up to 128, or
    // 0x80.
    EXPECT_EQ((Color{1, 0.5f, 0, 1}).ToRgba8(), 0xFF8000FFu);
    // Channels are clamped first: 2 becomes 0xFF and -1 becomes 0.
    EXPECT_EQ((Color{2, -1, 0, 0}).ToRgba8(), 0xFF000000u);
}

} // namespace
} // namespace Engine
