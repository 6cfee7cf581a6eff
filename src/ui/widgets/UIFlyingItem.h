#pragma once

#include <functional>

#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

#include <string>

namespace Engine {
class Node;
class Random;
} // namespace Engine

namespace Brannok {
class GameManager;
}

namespace Brannok::UI {

// A picture that bursts out of a point in a random direction and flies to a target on a flying-items
// layer, shrinking as it goes; it is destroyed on arrival, after which `landed` runs (drops flying to
// the counters, cubes flying into the storage).
class UIFlyingItem {
public:
    // Seconds the burst takes.
    static constexpr float BURST_TIME = 0.5f;
    // Seconds of the flight to the target.
    static constexpr float FLIGHT_TIME = 0.5f;

    // Flies the sprite at the size from one canvas point to another on the layer.
    static void Fly(Engine::Node& layer, Engine::SpritePtr sprite, Engine::Vec2 size, Engine::Vec2 from,
                    Engine::Vec2 to, Engine::Random& random, std::function<void()> landed);
    // The small cube of a block's break colour that flies for each resource unit.
    static Engine::SpritePtr Cube(Engine::Color color);
    // The cube of a resource: the break colour of the first block that drops it (gold for none).
    static Engine::SpritePtr ResourceCube(const GameManager& gameManager, const std::string& resourceId);
};

} // namespace Brannok::UI
