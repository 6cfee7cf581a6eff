/*
 * Turns an image a little each frame, in proportion to the frame time.
 */
#include "ui/upgrades/UIRotatingObject.h"

#include <cmath>

namespace Brannok::UI {

UIRotatingObject::UIRotatingObject(std::string name, float speed)
    : Engine::Image(std::move(name)), rotateSpeed(speed) {}

void UIRotatingObject::Update(float dt) {
    Engine::Image::Update(dt);
    // Wrapping keeps the angle small and preserves its sign: 350 plus 20 gives 10, and -350 minus
    // 20 gives -10.
    Rotation = std::fmod(Rotation + rotateSpeed * dt, 360.0f);
}

} // namespace Brannok::UI
