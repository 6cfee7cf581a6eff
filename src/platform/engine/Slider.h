#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"

namespace Engine {

// A horizontal slider: a track, a fill from the left up to the value and a square handle, drawn as
// rectangles in its colours. Pressing anywhere on it jumps the value to the pointer and dragging follows
// the pointer. The value lies in [MinValue, MaxValue], rounded to whole numbers when WholeNumbers is on.
class Slider : public Node {
public:
    // Creates a slider from 0 to 1 at 0.
    explicit Slider(std::string name);

    // Current value.
    float Value() const { return _value; }
    // Sets the value (clamped, rounded when whole numbers) and raises onValueChanged if it changed.
    void SetValue(float value);
    // Sets the value without raising onValueChanged (for showing a stored setting).
    void SetValueWithoutNotify(float value);
    // Lower end of the range.
    float MinValue() const { return _min; }
    // Upper end of the range.
    float MaxValue() const { return _max; }
    // Sets the range (swapped if given backwards) and re-clamps the value.
    void SetRange(float min, float max);
    // True when the value snaps to whole numbers.
    bool WholeNumbers() const { return _wholeNumbers; }
    // Turns snapping to whole numbers on or off.
    void SetWholeNumbers(bool whole);
    // The value as 0..1 of the range.
    float NormalizedValue() const;
    // Sets the value from 0..1 of the range.
    void SetNormalizedValue(float t);
    // The slider's own interactable flag.
    bool Interactable() const { return _interactable; }
    // Enables or disables input.
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Track colour.
    Color TrackColor() const { return _trackColor; }
    // Sets the track colour.
    void SetTrackColor(Color color) { _trackColor = color; }
    // Fill colour.
    Color FillColor() const { return _fillColor; }
    // Sets the fill colour.
    void SetFillColor(Color color) { _fillColor = color; }
    // Handle colour.
    Color HandleColor() const { return _handleColor; }
    // Sets the handle colour.
    void SetHandleColor(Color color) { _handleColor = color; }

    // Raised with the new value when it changes through input or SetValue.
    Event<float> onValueChanged;

    // Draws track, fill and handle.
    void Draw(RenderDevice& device) const override;
    // Sliders catch pointers.
    bool ReceivesPointer() const override { return true; }
    // Sliders follow moving presses.
    bool HandlesDrag() const override { return true; }
    // Jumps the value to the pointer.
    void OnPointerDown(const PointerEvent& event) override;
    // Follows the pointer.
    void OnDrag(const PointerEvent& event) override;
    // A slider takes the focus while it is interactable.
    bool Focusable() const override { return _interactable && EffectiveInteractable(); }
    // Left and right move the value by a twentieth of the range (at least one with whole numbers).
    bool OnFocusStep(int direction) override;

private:
    // Clamps a value to the range and, with whole numbers, rounds it (halves to even).
    float Constrain(float value) const;
    // Sets the value from a canvas x coordinate when interactable.
    void FollowPointer(Vec2 canvasPos);

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    bool _interactable = true;
    Color _trackColor{0.2f, 0.2f, 0.2f, 1};
    Color _fillColor{0.95f, 0.75f, 0.2f, 1};
    Color _handleColor{1, 1, 1, 1};
};

} // namespace Engine
