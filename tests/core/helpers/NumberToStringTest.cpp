/*
 * Compares numbers with their exact display text in the suffix notation and in the scientific one,
 * which a scope object switches on for a single test.
 */
#include "core/helpers/NumberToString.h"

#include <gtest/gtest.h>

namespace Brannok::Helpers {
namespace {

TEST(NumberToStringTest, ShortFormTable) {
    // The suffix is picked before rounding: 999999 is 999.999K, which rounds to "1000K" and not
    // "1M". Negative numbers get no suffix, and a tiny negative loses its sign.
    const std::pair<double, const char*> table[] = {
        {0, "0"},        {12.5, "12.5"},    {999, "999"},          {999.5, "999.5"},
        {0.125, "0.13"}, {2.999, "3"},      {1000, "1K"},          {1000.5, "1K"},
        {1234, "1.23K"}, {1500000, "1.5M"}, {2147483647, "2.15B"}, {999999, "1000K"},
        {1e9, "1B"},     {1e12, "1t"},      {1e42, "1T"},          {2.5e45, "2.5Qt"},
        {5e66, "5c"},    {-5000, "-5000"},  {-1.5, "-1.5"},        {-0.001, "0"},
    };
    for (const auto& [number, text] : table) {
        EXPECT_EQ(NumberToString::Convert(number), text) << number;
    }
}

// Sets a notation for one test and puts the game's suffixes back after it.
struct NotationScope {
    explicit NotationScope(NumberToString::Notation notation) { NumberToString::SetNotation(notation); }
    // The notation is static state, so leaving it changed would alter the results of later tests
    // in the same process.
    ~NotationScope() { NumberToString::SetNotation(NumberToString::Notation::Suffixes); }
};

TEST(NumberToStringTest, ScientificTable) {
    const NotationScope scientific(NumberToString::Notation::Scientific);
    // Here rounding does carry into the exponent: 9999 is 9.999e3, which becomes "1e4", while 9994
    // stays "9.99e3".
    const std::pair<double, const char*> table[] = {
        {0, "0"},        {999, "999"},         {999.5, "999.5"},   {-5000, "-5000"},
        {1000, "1e3"},   {1234, "1.23e3"},     {1500000, "1.5e6"}, {2147483647, "2.15e9"},
        {999999, "1e6"}, {9999, "1e4"},        {9994, "9.99e3"},   {1e15, "1e15"},
        {1e12, "1e12"},  {4.56e42, "4.56e42"}, {5e66, "5e66"},     {1e80, "1e80"},
    };
    for (const auto& [number, text] : table) {
        EXPECT_EQ(NumberToString::Convert(number), text) << number;
    }
}

} // namespace
} // namespace Brannok::Helpers
