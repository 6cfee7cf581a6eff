#pragma once

#include <functional>

#include "platform/engine/Sprite.h"
#include "ui/widgets/FlyingItemBase.h"

namespace Brannok::UI {

// An item icon (a geode, a gift's item, a daily reward) that bursts out of where it was won and flies to
// the inventory button on a flying-items layer, landing with a boule and a short vibration.
class SpriteFlyingItem : public FlyingItemBase {
public:
    // Side of a flying icon on the canvas at scale 1.
    static constexpr float SIDE = 70;

    // Builds an idle item.
    SpriteFlyingItem();

    // Shows the sprite turned by a random -90 to 90 degrees, bursts like a cube growing to a random 0.9 to
    // 1, then flies to the end easing by the item curve while shrinking to nothing.
    void PlayAnimation(Engine::SpritePtr sprite, Engine::Vec2 start, Engine::Vec2 end,
                       std::function<void()> finished);
    // Lands: vibration and boule, then the base hide.
    void Hide() override;
};

} // namespace Brannok::UI
