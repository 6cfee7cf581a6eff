/*
 * Turns pointer and focus-key input into press, release and click events. Two flags carry a press:
 * _pressed lasts until the pointer comes up, while _clickArmed outlives that so the click that
 * follows can still fire.
 */
#include "platform/engine/Button.h"

#include <utility>

#include "platform/engine/PointerEvent.h"

namespace Engine {

Button::Button(std::string name) : Image(std::move(name)) {
    SetRaycastTarget(true);
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) {
        // A later OnPointerUp then returns early, so the dropped press raises no onRelease.
        _pressed = false;
        _clickArmed = false;
    }
}

bool Button::IsInteractableNow() const {
    return _interactable && EffectiveInteractable();
}

void Button::Draw(RenderDevice& device) const {
    if (!IsInteractableNow()) {
        DrawTinted(device, _disabledTint);
    } else {
        DrawTinted(device, _pressed ? _pressedTint : Color{1, 1, 1, 1});
    }
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractableNow()) {
        return;
    }
    _pressed = true;
    _clickArmed = true;
    onPress.Raise();
}

void Button::OnPointerUp(const PointerEvent&) {
    if (!_pressed) {
        return;
    }
    _pressed = false;
    onRelease.Raise();
}

void Button::OnPointerClick(const PointerEvent&) {
    // The exchange runs first, so the press is spent even when the button is no longer
    // interactable.
    if (std::exchange(_clickArmed, false) && IsInteractableNow()) {
        onClick.Raise();
    }
}

void Button::OnFocusPress() {
    OnPointerDown({});
}

void Button::OnFocusRelease(bool completed) {
    const PointerEvent release{0, {}, {}, {}, !completed};
    // onRelease comes before onClick; a handler disabling the button there cancels the click.
    OnPointerUp(release);
    if (completed) {
        OnPointerClick(release);
    }
}

void Button::OnHidden() {
    _pressed = false;
    _clickArmed = false;
}

} // namespace Engine
