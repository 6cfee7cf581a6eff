#pragma once

namespace Brannok {

struct ItemData;

// One entry of a drop table: an item and how rare it is (weight 1 / RarityValue).
struct ItemDropData {
    // The item the entry yields.
    const Brannok::ItemData* ItemData = nullptr;
    // Positive; the larger, the rarer.
    int RarityValue = 1;
};

} // namespace Brannok
