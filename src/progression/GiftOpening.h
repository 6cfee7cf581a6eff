#pragma once

#include <string>

namespace Brannok {

class ProgressionGame;
struct DropData;
struct ItemData;

// Opening a gift item: one item is drawn from its drop table (minerals with an amount, dynamite with a
// count, resources with a count, anything else one unit) and paid at once, with the save, so closing the
// game during the reveal never loses the gift's content.
class GiftOpening {
public:
    // What came out of a gift.
    struct Result {
        const ItemData* item = nullptr; // null when the table drew nothing
        int count = 0;                  // units (money for minerals)
        std::string customValue;        // the chance a rune or hammer got ("42%"), else empty
    };

    // Draws from the table, pays the draw (runes and hammers with the tuning's chest chances) and saves.
    static Result Open(ProgressionGame& game, const DropData& dropData);
};

} // namespace Brannok
