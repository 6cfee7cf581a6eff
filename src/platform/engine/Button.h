#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Image.h"

namespace Engine {

// A clickable image. It reacts only while interactable itself and under interactable CanvasGroups:
// onPress when a pointer goes down on it, onRelease when that pointer comes up (or is cancelled), and
// onClick when the release is over the button. While pressed it is drawn with the pressed tint, while
// not interactable with the disabled tint (both multiply the image colour).
class Button : public Image {
public:
    // Creates an interactable white button that catches pointers.
    explicit Button(std::string name);

    // The button's own interactable flag.
    bool Interactable() const { return _interactable; }
    // Enables or disables the button (a press in progress is dropped without a click).
    void SetInteractable(bool interactable);
    // True when the button and every CanvasGroup above it are interactable.
    bool IsInteractableNow() const;
    // True while a pointer holds the button down.
    bool IsPressed() const { return _pressed; }
    // Tint multiplied in while pressed.
    Color PressedTint() const { return _pressedTint; }
    // Sets the pressed tint.
    void SetPressedTint(Color tint) { _pressedTint = tint; }
    // Tint multiplied in while not interactable.
    Color DisabledTint() const { return _disabledTint; }
    // Sets the disabled tint.
    void SetDisabledTint(Color tint) { _disabledTint = tint; }

    // Raised when a click completes.
    Event<> onClick;
    // Raised when a pointer goes down on the button.
    Event<> onPress;
    // Raised when the pressing pointer is released or cancelled.
    Event<> onRelease;

    // Draws the image with the state's tint.
    void Draw(RenderDevice& device) const override;
    // Buttons always catch pointers (so a disabled button still covers what lies below).
    bool ReceivesPointer() const override { return true; }
    // Starts a press when interactable.
    void OnPointerDown(const PointerEvent& event) override;
    // Ends a press.
    void OnPointerUp(const PointerEvent& event) override;
    // Completes a click when interactable and pressed.
    void OnPointerClick(const PointerEvent& event) override;
    // A button takes the focus while it is interactable.
    bool Focusable() const override { return IsInteractableNow(); }
    // A focus key presses the button like a pointer going down on it.
    void OnFocusPress() override;
    // The focus key's release ends the press, and clicks when it completed.
    void OnFocusRelease(bool completed) override;
    // A hidden button forgets its press.
    void OnHidden() override;

private:
    bool _interactable = true;
    bool _pressed = false;
    bool _clickArmed = false; // set by a press made while interactable, spent by its click
    Color _pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color _disabledTint{0.6f, 0.6f, 0.6f, 1};
};

} // namespace Engine
