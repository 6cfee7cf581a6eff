#pragma once

#include "platform/engine/Sprite.h"

namespace Brannok::UI {

// The pictures of the mining effects, drawn by the program once and shared. They are white (or light)
// so each effect tints them with its own colours.
class EffectArt {
public:
    // A soft round glow, opaque at the centre and clear at the rim.
    static Engine::SpritePtr Glow();
    // A jagged eight-pointed impact star, white in the middle and light grey at the points.
    static Engine::SpritePtr Star();
};

} // namespace Brannok::UI
