#pragma once

#include "platform/engine/Sprite.h"

namespace Brannok {
struct RebirthUpgrade;
}

namespace Brannok::UI {

// The pictures of the rebirth upgrades: a rune-like badge coloured from the upgrade's icon name, framed
// in the colour of its page.
class UIRebirthIcons {
public:
    // The upgrade's badge.
    static Engine::SpritePtr Icon(const RebirthUpgrade& upgrade);
};

} // namespace Brannok::UI
