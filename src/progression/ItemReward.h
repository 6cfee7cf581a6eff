#pragma once

#include <string>

#include "content/IntRange.h"

namespace Brannok {

class ProgressionGame;
struct ItemData;

// Pays an item won from a reward (a gift, a day of the calendar) the way its kind is held: minerals as
// money, keys on the key counters, resources on their stacks, runes and hammers with a chance drawn
// from their range ("{0}%"), every other kind as a plain inventory stack.
class ItemReward {
public:
    // The chances runes and hammers of this reward carry, in percent, both ends included.
    struct Chances {
        IntRange rune;
        IntRange hammer;
    };

    // Pays count units of the item (nothing for a count of 0 or less) and returns the custom value the
    // stack got ("72%" for a rune or hammer, else empty).
    static std::string Grant(ProgressionGame& game, const ItemData& item, int count, const Chances& chances);
};

} // namespace Brannok
