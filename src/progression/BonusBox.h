#pragma once

#include <vector>

namespace Brannok {

class ProgressionGame;
struct BlockData;

// The bonus box's burst: resources of the current cave's blocks, each picked with equal odds whatever
// their spawn share. Before each unit a bound is drawn from the range; the burst stops once it has sent
// that many, so it always sends between the two bounds.
class BonusBox {
public:
    // Draws the burst, pays every resource, logs "collect_bonus_box" and saves, in one step. Returns the
    // blocks picked, in order (for the flying cubes); empty when the current cave is unknown.
    static std::vector<const BlockData*> Collect(ProgressionGame& game, int minResourceCount,
                                                 int maxResourceCount);
};

} // namespace Brannok
