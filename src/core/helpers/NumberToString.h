#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Brannok::Helpers {

// The short number format of every counter shown to the player: up to two decimals and a suffix per
// power of a thousand ("1.23K", "1.5M", "2.15B"), or, when the player chose it, scientific notation
// ("1.23e3", "1.5e6", "2.15e9"). Numbers below 1000 read the same in both.
class NumberToString {
public:
    // How numbers of 1000 and more are written.
    enum class Notation {
        Suffixes,   // the game's suffixes: "1.5M"
        Scientific, // a mantissa of up to two decimals and a power of ten: "1.5e6"
    };

    // The number below 1000 as "0.##", otherwise in the chosen notation.
    static std::string Convert(double num);
    // The notation Convert writes (the game's suffixes unless the player chose otherwise).
    static Notation CurrentNotation() { return _notation; }
    // Chooses the notation Convert writes from now on.
    static void SetNotation(Notation notation) { _notation = notation; }

private:
    // Suffix of 1000^(i+1) at index i; upper and lower case differ ("t" 10^12, "T" 10^42).
    static constexpr std::array<std::string_view, 22> _abbreviations = {
        "K", "M", "B", "t",  "q",  "Q",  "s",  "S", "o", "n", "d",
        "U", "D", "T", "Qt", "Qd", "Sd", "St", "O", "N", "v", "c"};

    // The value with at most two decimals, halves rounded away from zero, trailing zeros dropped.
    static std::string TwoDecimals(double value);
    // A number of 1000 or more divided by 1000 until below 1000, with its suffix.
    static std::string WithSuffix(double num);
    // A number of 1000 or more as a mantissa from 1 to below 10 and "e" with the power of ten.
    static std::string Scientific(double num);

    static inline Notation _notation = Notation::Suffixes;
};

} // namespace Brannok::Helpers
