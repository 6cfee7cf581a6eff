#pragma once

namespace Brannok {

// The arithmetic of the economy's formulas: conversions and sums that stop at the ends of the 32-bit
// range instead of wrapping (money, experience and counts computed from content and saved numbers),
// and content floats read as the decimals the designer wrote.
class EconomyMath {
public:
    // A content float as the shortest decimal that reads back to it (1.8f gives 1.8, not
    // 1.7999999523), so 1.8 x 200 is 360 in double arithmetic, as written.
    static double Decimal(float value);
    // The value truncated towards zero and held inside the int range; NaN gives 0.
    static int ToInt(double value);
    // a + b held inside the int range.
    static int Add(int a, int b);
    // The largest amount up to `amount` that can be added to `current` without passing the int range
    // (amount itself when it fits; negative amounts are returned unchanged down to the lower end).
    static int Fit(int current, int amount);
};

} // namespace Brannok
