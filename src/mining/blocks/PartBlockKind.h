#pragma once

#include <string>

#include "mining/blocks/PartEffect.h"

namespace Brannok {

// What sets one block kind apart: how its parts leave before and after its second-group index, how
// many parts its picture is cut into and how long a destroyed object stays on screen.
struct PartBlockKind {
    // The kind's name as block definitions write it ("SandBlock").
    std::string name;
    // Effect of the parts before the second group.
    PartEffect first = PartEffect::Fade;
    // Effect of the parts from the second group on.
    PartEffect second = PartEffect::Fade;
    // Where the second group starts, as a share of the parts (1 means there is no second group).
    float newPartsShare = 1.0f;
    // Number of parts the picture is cut into.
    int partCount = 12;
    // Seconds a destroyed object stays before it disables itself.
    float disableDelay = 0.6f;
    // True when a broken part is brought in front of the others.
    bool bringForward = true;
};

} // namespace Brannok
