/*
 * Holds the compact parser against Json::parse, which serves as the reference. Texts fall into
 * three groups: those where both must build the same tree, valid ones that the compact parser
 * declines with an empty optional, and broken ones that it also declines while the general parser
 * throws. An empty optional therefore means "ask the general parser", not "bad JSON".
 */
#include "core/CompactJsonParser.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Config.h"
#include "core/SaveCodec.h"

namespace Brannok {
namespace {

// Equal trees with equal value kinds everywhere: 5 as unsigned and 5 as signed compare equal in Json.
::testing::AssertionResult SameTree(const Json& a, const Json& b) {
    // The kind is compared before any value: the general parser reads 0 as unsigned but -0 as
    // signed, a difference that == would hide.
    if (a.type() != b.type()) {
        return ::testing::AssertionFailure()
               << a.dump() << " is a " << a.type_name() << ", " << b.dump() << " is a " << b.type_name();
    }
    if (a.is_object() || a.is_array()) {
        // The loop below is bounded by b alone, so unequal sizes must be ruled out first or i
        // could run past the end of a.
        if (a.size() != b.size()) {
            return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
        }
        auto i = a.begin();
        for (auto k = b.begin(); k != b.end(); ++i, ++k) {
            if (a.is_object() && i.key() != k.key()) {
                return ::testing::AssertionFailure() << "key " << i.key() << " vs " << k.key();
            }
            if (auto same = SameTree(*i, *k); !same) {
                return same;
            }
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_number_float()) {
        // Comparing the bytes demands the same rounding to the last bit and tells 0.0 from -0.0,
        // which == treats as equal.
        const double x = a.get<double>();
        const double y = b.get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0 ? ::testing::AssertionSuccess()
                                                  : ::testing::AssertionFailure() << x << " vs " << y;
    }
    return a == b ? ::testing::AssertionSuccess()
                  : ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
}

TEST(CompactJsonParser, BuildsTheGeneralParsersTree) {
    // The 18-digit number marks the accepted side of the length limit; the next test has 19 digits
    // declined.
    const std::vector<std::string> texts = {
        R"({"a":1,"b":-1,"c":0,"d":-0,"e":1.5,"f":-2.25e-3,"g":1E+2,"h":0.10000000149011612})",
        R"({"Money":{"hidden":-2147483648,"key":2147483647,"check":4294967295},"n":123456789012345678})",
        R"( [ true , false , null , "" , "x y%" , [ ] , { } , [[1],[2,[3]]] ] )",
        "{\"z\":1,\"a\":2,\"m\":{\"q\":\"\",\"b\":[]}}\n",
        "\t\r\n\"top\"",
        "-7",
        SaveCodec::ToText(GameState()),
    };
    for (const std::string& text : texts) {
        const std::optional<Json> tree = CompactJsonParser::Parse(text);
        ASSERT_TRUE(tree.has_value()) << text;
        EXPECT_TRUE(SameTree(*tree, Json::parse(text))) << text;
    }
}

TEST(CompactJsonParser, LeavesOtherTextToTheGeneralParser) {
    // The explicit length 4 in the last entry keeps the NUL in the string; without it the
    // constructor would stop after "[1]".
    const std::vector<std::string> outside = {
        R"({"a":"line\nbreak"})",         // escape
        "{\"a\":\"Gr\xc3\xbc\xc3\x9f\"}", // non-ASCII
        R"({"a":1,"a":2})",               // repeated key: the general parser keeps the last value
        R"([1234567890123456789])",       // 19 digits
        R"([-9223372036854775808])",
        R"([18446744073709551616])", // past 64 bits: a double for the general parser
        "\xef\xbb\xbf{}",            // byte-order mark
        std::string(200, '[') + std::string(200, ']'),
        std::string("[1]\0", 4), // the general parser stops at a NUL
    };
    for (const std::string& text : outside) {
        EXPECT_FALSE(CompactJsonParser::Parse(text).has_value()) << text;
        Json parsed;
        EXPECT_NO_THROW(parsed = Json::parse(text)) << text;
    }
    // Most entries break the grammar, but 1e400 is well formed and fails because it exceeds the
    // range of a double. The raw tab fails because JSON strings may not hold unescaped control
    // characters.
    const std::vector<std::string> broken = {
        "",      " ",          "{",    "}",      "[1,]",          "{\"a\":}", "{\"a\" 1}", "{a:1}",
        "[01]",  "[1.]",       "[.5]", "[1e]",   "[-]",           "[+1]",     "tru",       "nul",
        "[1 2]", "{\"a\":1}x", "{}{}", "\"open", "\"tab\there\"", "[1e400]",  "[NaN]",     "{\"a\":1,}",
    };
    for (const std::string& text : broken) {
        EXPECT_FALSE(CompactJsonParser::Parse(text).has_value()) << text;
        Json parsed;
        // Any exception type will do, since the general parser reports syntax errors and
        // out-of-range numbers with different ones.
        EXPECT_ANY_THROW(parsed = Json::parse(text)) << text;
    }
}

} // namespace
} // namespace Brannok
