#pragma once

#include <string>
#include <string_view>

namespace Engine {
class Random;
}

namespace Brannok {

// The success chance a rune or hammer stack carries as its custom value ("45%"), and the roll made with
// it: a draw b from 0 to 99 succeeds when b <= the percentage, so 50% succeeds on 51 of the 100 draws and
// 99% or more always succeeds.
class RuneChance {
public:
    // Highest percentage a stack can carry (a combination is clamped to it).
    static constexpr int MAX_PERCENTAGE = 100;

    // The percentage of a custom value: trailing "%" removed, the rest read as a decimal integer and held
    // in 0..100; 0 for text that is no number.
    static int Percentage(std::string_view customValue);
    // The custom value of a percentage, "{0}%".
    static std::string Text(int percentage);
    // True when a draw from 0 to 99 succeeds at the percentage.
    static bool Succeeds(int draw, int percentage) { return draw <= percentage; }
    // Draws from the random source and tells whether the roll at the percentage succeeds.
    static bool Roll(Engine::Random& random, int percentage);
};

} // namespace Brannok
