#pragma once

#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweener.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Brannok::UI {

// An on/off switch: a rounded track (green when on, grey when off) whose round handle slides to its on or
// off end over _switchAnimationTime. Clicking it inverts the value, then runs the callback.
class UIToggle : public Engine::Node {
public:
    // Seconds the handle takes to slide.
    static constexpr float _switchAnimationTime = 0.15f;
    // Width and height of the track.
    static constexpr Engine::Vec2 SIZE{120, 60};

    // Builds an "off" toggle with the node name.
    explicit UIToggle(std::string name);

    // Stores the value and the callback; the visuals follow the value at once.
    void Init(bool value, std::function<void()> onClick);
    // Inverts the value, slides the handle (replacing a running slide) and runs the callback.
    void OnClick();

    // The current value.
    bool Value() const { return _value; }
    // The clickable track.
    Engine::Button& Button() const { return *_button; }

private:
    void ShowValue();

    Engine::Button* _button = nullptr;
    Engine::Image* _handle = nullptr;
    std::function<void()> _onClick;
    Engine::Subscription _click;
    Tween::TweenHandle _slide;
    bool _value = false;
};

} // namespace Brannok::UI
