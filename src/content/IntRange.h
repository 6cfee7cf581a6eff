#pragma once

namespace Brannok {

// A pair of integers read as a range with both ends included: x is the minimum, y the maximum.
struct IntRange {
    int x = 0;
    int y = 0;
};

} // namespace Brannok
