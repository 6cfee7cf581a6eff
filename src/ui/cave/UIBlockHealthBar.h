#pragma once

#include "platform/engine/Node.h"

namespace Engine {
class Image;
}

namespace Brannok::UI {

// The block health bar above the navigation buttons: a red fill that shrinks as the block loses health.
class UIBlockHealthBar : public Engine::Node {
public:
    // Builds the bar of the size, full.
    explicit UIBlockHealthBar(Engine::Vec2 size);

    // Shows the bar.
    void Show() { SetActive(true); }
    // Hides the bar.
    void Hide() { SetActive(false); }
    // Sets the fill (0-1).
    void Set(float amount);
    // The fill shown now.
    float Amount() const;

private:
    Engine::Image* _healthFill = nullptr;
};

} // namespace Brannok::UI
