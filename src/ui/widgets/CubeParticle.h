#pragma once

#include <functional>

#include "platform/engine/Sprite.h"
#include "ui/widgets/FlyingItemBase.h"

namespace Brannok::UI {

// A small cube of a block's break colour that bursts out of a broken block (or a geode, or the bonus box)
// and flies to the inventory button, landing with a boule and a short vibration.
class CubeParticle : public FlyingItemBase {
public:
    // Canvas units per unit of the cube's scale: a burst cube (scale 8.5 to 10) is 34 to 40 units wide.
    static constexpr float UNIT = 4;

    // Builds an idle cube.
    CubeParticle();

    // Bursts to a random point 50 to 75 units from the start (turned by that offset), growing to a random
    // size from 8.5 to 10, then flies to the end easing by the cube curve while shrinking to nothing.
    void PlayAnimation(Engine::Color material, Engine::Vec2 start, Engine::Vec2 end,
                       std::function<void()> finished);
    // Lands: vibration and boule, then the base hide.
    void Hide() override;

    // The cube picture of a colour (drawn once per colour).
    static Engine::SpritePtr CubeSprite(Engine::Color color);
};

} // namespace Brannok::UI
