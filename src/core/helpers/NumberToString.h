#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Brannok::Helpers {

// The short number format of every counter shown to the player: up to two decimals and a suffix per
// power of a thousand ("1.23K", "1.5M", "2.15B").
class NumberToString {
public:
    // The number below 1000 as "0.##", otherwise divided by 1000 until below 1000 with its suffix.
    static std::string Convert(double num);

private:
    // Suffix of 1000^(i+1) at index i; upper and lower case differ ("t" 10^12, "T" 10^42).
    static constexpr std::array<std::string_view, 22> _abbreviations = {
        "K", "M", "B", "t",  "q",  "Q",  "s",  "S", "o", "n", "d",
        "U", "D", "T", "Qt", "Qd", "Sd", "St", "O", "N", "v", "c"};

    // The value with at most two decimals, halves rounded away from zero, trailing zeros dropped.
    static std::string TwoDecimals(double value);
};

} // namespace Brannok::Helpers
