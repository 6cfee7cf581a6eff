#pragma once

#include "content/RarityType.h"
#include "platform/engine/Sprite.h"

namespace Brannok::UI {

// Pictures of the chests and their opening, drawn by the program and cached: a wooden chest bound in
// the colour of its rarity, closed or with its lid thrown open, and the light rays behind it.
class UIChestArt {
public:
    // The closed chest of a rarity.
    static Engine::SpritePtr ClosedChest(RarityType rarity);
    // The opened chest of a rarity, glowing inside.
    static Engine::SpritePtr OpenChest(RarityType rarity);
    // A ring of soft light rays (turned behind the chest).
    static Engine::SpritePtr LightRays();
};

} // namespace Brannok::UI
