/*
 * Holds a number inside a range and lets pointer and focus input move it. Presses and drags become
 * a fraction of the width, focus steps a fixed increment, and both end in SetValue, which
 * constrains, compares, stores and then raises the event. Draw turns the stored value back into a
 * fraction to place the fill and handle.
 */
#include "platform/engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/PointerEvent.h"
#include "platform/engine/RenderDevice.h"

namespace Engine {

Slider::Slider(std::string name) : Node(std::move(name)) {
    Size = {300, 40};
}

float Slider::Constrain(float value) const {
    const float clamped = std::clamp(value, _min, _max);
    // The second clamp matters when an end is fractional: in 0.5..3.5 the value 3.5 rounds to 4,
    // outside the range, and is brought back to 3.
    return _wholeNumbers ? std::clamp(std::nearbyint(clamped), std::ceil(_min), std::floor(_max)) : clamped;
}

void Slider::SetValue(float value) {
    const float constrained = Constrain(value);
    if (constrained == _value) {
        return;
    }
    // Stored before raising, so a listener that reads Value() sees the new number.
    _value = constrained;
    onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Constrain(value);
}

void Slider::SetRange(float min, float max) {
    _min = std::min(min, max);
    _max = std::max(min, max);
    // Going through SetValue means listeners hear about it when the new range moves the value.
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

float Slider::NormalizedValue() const {
    // An empty range gives 0 instead of dividing by zero.
    return _max > _min ? (_value - _min) / (_max - _min) : 0.0f;
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Lerp(_min, _max, std::clamp(t, 0.0f, 1.0f)));
}

void Slider::FollowPointer(Vec2 canvasPos) {
    if (!_interactable || !EffectiveInteractable()) {
        return;
    }
    const Rect rect = WorldRect();
    if (rect.width > 0) {
        SetNormalizedValue((canvasPos.x - rect.x) / rect.width);
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    FollowPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    FollowPointer(event.position);
}

bool Slider::OnFocusStep(int direction) {
    if (!Focusable()) {
        return false;
    }
    constexpr float STEPS = 20;
    // With whole numbers, 0..100 steps by 5, while 0..8 would round 0.4 down to 0 and is raised to
    // 1.
    const float step =
        _wholeNumbers ? std::max(1.0f, std::round((_max - _min) / STEPS)) : (_max - _min) / STEPS;
    SetValue(_value + static_cast<float>(direction) * step);
    // The step counts as handled even at an end of the range, where the value stays put.
    return true;
}

void Slider::Draw(RenderDevice& device) const {
    const float alpha = EffectiveAlpha() * (_interactable ? 1.0f : 0.5f);
    auto faded = [alpha](Color c) { return Color{c.r, c.g, c.b, c.a * alpha}; };
    const Rect rect = WorldRect();
    const float rotation = WorldRotation();
    const Vec2 pivot = WorldPivot();
    const float t = NormalizedValue();
    device.FillRect(rect, faded(_trackColor), rotation, pivot);
    device.FillRect({rect.x, rect.y, rect.width * t, rect.height}, faded(_fillColor), rotation, pivot);
    // The square handle is centred on the fill's end, so it overhangs the track by half its side
    // at 0 and 1.
    const float side = rect.height;
    device.FillRect({rect.x + rect.width * t - side * 0.5f, rect.y, side, side}, faded(_handleColor),
                    rotation, pivot);
}

} // namespace Engine
