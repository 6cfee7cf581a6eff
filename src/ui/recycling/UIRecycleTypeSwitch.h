#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tweener.h"

namespace Engine {
class Image;
}

namespace Brannok {
class Recycling;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

// The recycler's output switch: its knob sits on the left while the recycler yields experience and
// on the right while it yields minerals; a press flips the output and slides the knob over.
class UIRecycleTypeSwitch : public Engine::Button {
public:
    // Seconds the knob takes to slide.
    static constexpr float MOVE_TIME = 0.25f;

    // Builds the switch.
    UIRecycleTypeSwitch();

    // Places the knob for the stored output and wires the press.
    void Init(UIManager& uiManager, Recycling& recycling);
    // Places the knob for the stored output at once.
    void PlaceKnob();

    // The knob.
    Engine::Image& Knob() const { return *_knob; }

private:
    Engine::Vec2 KnobPosition() const;

    UIManager* _uiManager = nullptr;
    Recycling* _recycling = nullptr;
    Engine::Image* _knob = nullptr;
    Engine::Vec2 _firstPos{-40, 0};
    Engine::Vec2 _secondPos{40, 0};
    Tween::TweenHandle _move;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
