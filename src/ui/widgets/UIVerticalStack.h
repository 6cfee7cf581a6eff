#pragma once

#include <initializer_list>

namespace Engine {
class Image;
class Node;
} // namespace Engine

namespace Brannok::UI {

// Stacks the shown parts of a panel window from its top, a gap apart, and makes the window just tall
// enough to hold them (the panels whose rows come and go use it).
class UIVerticalStack {
public:
    // One part: a child of the window and the height it takes.
    struct Part {
        Engine::Node* node;
        float height;
    };

    // Places every shown part from the top down, resizes the window (keeping its width, redrawing its
    // background) and returns the new height.
    static float Stack(Engine::Image& window, std::initializer_list<Part> parts, float margin, float gap);
};

} // namespace Brannok::UI
