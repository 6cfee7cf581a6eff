#pragma once

#include <vector>

#include "platform/engine/ContentProblem.h"

namespace Brannok {

class GameContent;

// Walks every level-driven formula of the tuning up to the highest level the game can reach (player
// levels up to the number of caves, rebirths up to MaxRebirthLevel, each pickaxe track and the storage
// up to their maximum levels, one block's experience at a cave's top level) and reports each number
// that would leave the 32-bit range, plus every upgrade track whose levels stop doing anything.
class TuningRangeCheck {
public:
    // The problems of loaded content, each naming the file and the field to change; empty when sound.
    static std::vector<Engine::ContentProblem> Check(const GameContent& content);
};

} // namespace Brannok
