#pragma once

#include "platform/engine/Sprite.h"

namespace Brannok::UI {

// Pictures of the rune screens, drawn by the program and cached: the pickaxe's rune socket, the slot a
// hammer or a rune is put into, and the two pieces of a broken rune (light grey, tinted when shown).
class UIRuneArt {
public:
    // A round socket of the pickaxe, dark inside with a golden rim.
    static Engine::SpritePtr RuneSocket();
    // The slot for a second rune (a rune slot look).
    static Engine::SpritePtr RuneSlot();
    // The slot holding a hammer (the default slot look).
    static Engine::SpritePtr DefaultSlot();
    // One piece of a rune split by a crack: the left piece, or the right one.
    static Engine::SpritePtr BrokenRuneHalf(bool left);
};

} // namespace Brannok::UI
