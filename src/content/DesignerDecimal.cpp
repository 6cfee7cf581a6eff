/*
 * Goes through text: to_chars writes the shortest round-trip digits and from_chars reads them as a
 * double.
 */
#include "content/DesignerDecimal.h"

#include <charconv>

namespace Brannok {

double DesignerDecimal(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double decimal = value;
    std::from_chars(text, written.ptr, decimal);
    return decimal;
}

} // namespace Brannok
