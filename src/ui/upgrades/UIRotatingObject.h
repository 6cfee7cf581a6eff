#pragma once

#include "platform/engine/Image.h"

namespace Brannok::UI {

// An image that keeps turning at rotateSpeed degrees per second of game time.
class UIRotatingObject : public Engine::Image {
public:
    // Creates the image turning at the speed.
    UIRotatingObject(std::string name, float speed);

    // Turns by the speed times the frame time.
    void Update(float dt) override;

    // Degrees per second, counter-clockwise; animated by its owner.
    float rotateSpeed;
};

} // namespace Brannok::UI
