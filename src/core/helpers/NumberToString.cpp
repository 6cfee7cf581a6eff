/*
 * Formats a double as short text. Convert handles NaN and the infinities first, so the helpers get
 * finite values, then picks a notation by size and the shared setting. Both notations scale the
 * number and leave the rounding to TwoDecimals.
 */
#include "core/helpers/NumberToString.h"

#include <cmath>
#include <cstdio>

namespace Brannok::Helpers {

std::string NumberToString::Convert(double num) {
    if (std::isnan(num)) {
        return "NaN";
    }
    if (std::isinf(num)) {
        return num > 0 ? "Infinity" : "-Infinity";
    }
    // Negative numbers of any size also take this path, so -5000 reads "-5000".
    if (num < 1000) {
        return TwoDecimals(num);
    }
    return _notation == Notation::Scientific ? Scientific(num) : WithSuffix(num);
}

std::string NumberToString::WithSuffix(double num) {
    std::size_t divisions = 0;
    // 1500000 is divided twice to 1.5 and takes the suffix at index 1, "M". The input must be at
    // least 1000, or the index below would underflow; past the last suffix the number just grows
    // longer.
    while (num >= 1000 && divisions < _abbreviations.size()) {
        num /= 1000;
        ++divisions;
    }
    return TwoDecimals(num) + std::string(_abbreviations[divisions - 1]);
}

std::string NumberToString::Scientific(double num) {
    int exponent = static_cast<int>(std::floor(std::log10(num)));
    double mantissa = num / std::pow(10.0, exponent);
    // log10 may land a hair off an exact power, and 9.995 and above round up to 10.
    if (mantissa < 1) {
        mantissa *= 10;
        --exponent;
    }
    std::string text = TwoDecimals(mantissa);
    if (text == "10") {
        text = "1";
        ++exponent;
    }
    return text + "e" + std::to_string(exponent);
}

std::string NumberToString::TwoDecimals(double value) {
    // The exact decimal expansion of the double, so a tie is rounded the way it is written.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.40f", std::fabs(value));
    std::string digits(buffer);
    const std::size_t point = digits.find('.');
    // The third decimal alone decides the rounding: 1.005 is stored slightly below that value, so
    // its digit is 4 and the text is "1".
    const bool roundUp = digits[point + 3] >= '5';
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, 2);
    if (roundUp) {
        // Carries through nines: 9.996 keeps "999", which becomes "1000" and reads "10".
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9') {
            kept[i--] = '0';
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[i];
        }
    }
    std::string whole = kept.substr(0, kept.size() - 2);
    std::string fraction = kept.substr(kept.size() - 2);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    std::string text = fraction.empty() ? whole : whole + "." + fraction;
    // A tiny negative such as -0.001 rounds to "0" and gets no sign.
    const bool negative = value < 0 && text != "0";
    return negative ? "-" + text : text;
}

} // namespace Brannok::Helpers
