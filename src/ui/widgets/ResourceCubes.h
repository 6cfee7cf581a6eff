#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace Brannok {
class GameManager;
}

namespace Brannok::UI {

// The colour of the cubes that fly for resource units (into the storage, out of a geode): the break
// colour of the block that drops the resource.
class ResourceCubes {
public:
    // The break colour of the first block that drops the resource (gold for none).
    static Engine::Color ColorOf(const GameManager& gameManager, const std::string& resourceId);
};

} // namespace Brannok::UI
