#pragma once

#include "platform/engine/Sprite.h"

namespace Brannok::UI {

// The pictures of the mining effects, drawn by the program once and shared. They are white (or light)
// so each effect tints them with its own colours.
class EffectArt {
public:
    // A soft round glow, opaque at the centre and clear at the rim.
    static Engine::SpritePtr Glow();
    // A thin ring with soft edges: a shock wave.
    static Engine::SpritePtr Ring();
    // A jagged eight-pointed impact star, white in the middle and light grey at the points.
    static Engine::SpritePtr Star();
    // Twelve thin rays from the centre: a sunburst.
    static Engine::SpritePtr Rays();
};

} // namespace Brannok::UI
