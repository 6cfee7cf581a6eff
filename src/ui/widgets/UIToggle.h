#pragma once

#include <functional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweener.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Brannok::UI {

// A labelled on/off switch: a track with a sliding handle (green and to the right when on, grey and to
// the left when off) and its label beside it; the whole row is the button. Init gives the value and what a
// click does; a click flips the value, slides the handle and then calls back.
class UIToggle : public Engine::Node {
public:
    // Seconds the handle slides.
    static constexpr float _switchAnimationTime = 0.15f;

    // Builds an off toggle of the size with its label.
    UIToggle(std::string name, Engine::Vec2 size, std::string label = "");

    // Stores the value and the click callback; the look follows the value at once.
    void Init(bool value, std::function<void()> onClick);
    // Flips the value, shows the on or off look, slides the handle (replacing a running slide) and calls
    // the callback.
    void OnClick();
    // Replaces the label.
    void SetLabel(std::string label);
    // Shows the look of the value without animation.
    void OnShown() override;

    // The current value.
    bool Value() const { return _value; }
    // The row's button.
    Engine::Button& Button() const { return *_button; }
    // The label.
    Engine::Text& Label() const { return *_label; }
    // The sliding handle.
    Engine::Image& Handle() const { return *_handle; }

private:
    // The handle's anchored position for a value.
    Engine::Vec2 HandlePosition(bool on) const;
    // Shows the on or off sprites.
    void ApplySprites();

    Engine::Button* _button = nullptr;
    Engine::Image* _background = nullptr;
    Engine::Image* _handle = nullptr;
    Engine::Text* _label = nullptr;
    bool _value = false;
    std::function<void()> _onClick;
    Tween::TweenHandle _animation;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
