#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

namespace Brannok {
class GameManager;
}

namespace Brannok::UI {

// The small cubes that fly for resource units (into the storage, out of a geode): a cube of the break
// colour of the block that drops the resource.
class ResourceCubes {
public:
    // Side of a flying cube on the canvas.
    static constexpr Engine::Vec2 SIZE{26, 26};

    // A cube of the colour.
    static Engine::SpritePtr Cube(Engine::Color color);
    // The cube of a resource: the break colour of the first block that drops it (gold for none).
    static Engine::SpritePtr ForResource(const GameManager& gameManager, const std::string& resourceId);
};

} // namespace Brannok::UI
