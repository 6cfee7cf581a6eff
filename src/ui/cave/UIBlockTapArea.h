#pragma once

#include <functional>

#include "platform/engine/Image.h"

namespace Brannok::UI {

// The invisible tap area over the block: hands its presses, releases and clicks (with the number of
// touches on the screen) to whoever mines the block.
class UIBlockTapArea : public Engine::Image {
public:
    // A press on the area.
    std::function<void(const Engine::PointerEvent&)> onPress;
    // The press ended (released or cancelled).
    std::function<void(const Engine::PointerEvent&)> onRelease;
    // A release over the area, with the number of touches down in this frame.
    std::function<void(const Engine::PointerEvent&, int)> onClick;

    // Creates a transparent area that catches pointers.
    UIBlockTapArea();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
};

} // namespace Brannok::UI
