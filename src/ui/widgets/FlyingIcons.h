#pragma once

#include <functional>

#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

namespace Engine {
class Node;
class Random;
} // namespace Engine

namespace Brannok::UI {

// Icons that fly to a counter: each bursts out of its start a little way at random, then flies to the
// target, shrinking, and is removed on arrival. Drops, gifts, daily rewards and the bonus box send their
// icons to the inventory button or the money tab this way. With reduced motion (MotionSettings) an icon
// flies straight there, without the burst or the spin, in a shorter time.
class FlyingIcons {
public:
    // Seconds of the burst out of the start.
    static constexpr float BURST_TIME = 0.5f;
    // Seconds of the flight to the target.
    static constexpr float FLIGHT_TIME = 0.5f;

    // Flies one icon of the size on the layer from one canvas point to another; landed (may be empty)
    // runs on arrival.
    static void Fly(Engine::Node& layer, Engine::SpritePtr sprite, Engine::Vec2 size, Engine::Vec2 from,
                    Engine::Vec2 to, Engine::Random& random, std::function<void()> landed);
};

} // namespace Brannok::UI
