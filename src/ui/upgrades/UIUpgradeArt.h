#pragma once

#include "platform/engine/Sprite.h"

namespace Brannok::UI {

// Pictures only the upgrades screen uses, drawn by the program and cached.
class UIUpgradeArt {
public:
    // A pointing hand with motion strokes: automatic clicks.
    static Engine::SpritePtr AutoClickIcon();
    // A glowing ring of sparks the pickaxe turns on.
    static Engine::SpritePtr PickaxeSlot();
    // A small golden spark thrown by a purchase.
    static Engine::SpritePtr Spark();
};

} // namespace Brannok::UI
