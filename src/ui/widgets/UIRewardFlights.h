#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

namespace Brannok {
class UIManager;
}

namespace Brannok::UI {

// Sends the icons of a paid reward to where it landed: items and keys to the inventory button (which
// shakes as each arrives), minerals as one money gem to the money tab (whose gem shakes). Flights are
// pooled and only a picture of what was already paid.
class UIRewardFlights {
public:
    // Most icons one reward sends.
    static constexpr int MAX_ICONS = 10;

    // Flies min(count, 10) copies of the icon from a canvas point to the inventory button.
    static void ToInventory(UIManager& uiManager, Engine::SpritePtr icon, Engine::Vec2 from, int count);
    // Flies one money gem carrying the amount from a canvas point to the money tab (none for 0 or less).
    static void ToMoneyTab(UIManager& uiManager, Engine::Vec2 from, int amount);
};

} // namespace Brannok::UI
