#pragma once

#include "platform/engine/Node.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok::UI {

// One tick of the depth bar: the line, the prize icon shown on a prize depth ahead, the marker of the
// deepest depth reached before, and a small depth label on every fifth metre.
class UIDepthBarLine : public Engine::Node {
public:
    // Builds a tick of the bar's height.
    UIDepthBarLine(std::string name, float height);

    // Shows the tick as depth `value`: the line colour, which of icon and marker are shown.
    void Show(int value, Engine::Color color, bool prize, bool deepest);

    // The depth the tick stands for now.
    int Value() const { return _value; }
    // The line image.
    Engine::Image& Line() const { return *_line; }
    // The prize icon.
    Engine::Image& Icon() const { return *_icon; }
    // The deepest-depth marker.
    Engine::Image& MaxObj() const { return *_maxObj; }

private:
    Engine::Image* _line = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Image* _maxObj = nullptr;
    Engine::Text* _label = nullptr;
    int _value = 0;
};

} // namespace Brannok::UI
