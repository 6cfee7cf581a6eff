#pragma once

#include "platform/engine/Node.h"

namespace Engine {

// Arranges its active children in a column (Vertical) or a row (Horizontal): from the padded top (or
// left) edge, Spacing apart, each keeping its Size; the whole run is placed inside the padded rect by
// ChildAlignment (0..1 on each axis, x from the left, y from the bottom; (0.5, 1) is upper centre).
// With ControlCrossSize children are stretched across the other axis; with FitContent the group's own
// Size grows or shrinks along the axis to hold them (for a scroll view's content). Runs in Layout().
class LayoutGroup : public Node {
public:
    // Direction children are stacked in.
    enum class Axis { Vertical, Horizontal };
    // Empty space kept inside the group's rect.
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    // Creates a group stacking along the axis.
    LayoutGroup(std::string name, Axis axis);

    // Stacking direction.
    Axis GetAxis() const { return _axis; }
    // Space between neighbouring children.
    float Spacing() const { return _spacing; }
    // Sets the space between neighbouring children.
    void SetSpacing(float spacing) { _spacing = spacing; }
    // Inner padding.
    const Padding& GetPadding() const { return _padding; }
    // Sets the inner padding.
    void SetPadding(Padding padding) { _padding = padding; }
    // Placement of the run of children inside the padded rect.
    Vec2 ChildAlignment() const { return _alignment; }
    // Sets the placement of the run of children.
    void SetChildAlignment(Vec2 alignment) { _alignment = alignment; }
    // True when children are stretched across the other axis.
    bool ControlCrossSize() const { return _controlCrossSize; }
    // Turns stretching across the other axis on or off.
    void SetControlCrossSize(bool control) { _controlCrossSize = control; }
    // True when the group's own size follows its children along the axis.
    bool FitContent() const { return _fitContent; }
    // Turns fitting the group's size to its children on or off.
    void SetFitContent(bool fit) { _fitContent = fit; }

    // Positions the children now (also done every frame before input and drawing).
    void Layout() override;

private:
    Axis _axis;
    float _spacing = 0;
    Padding _padding;
    Vec2 _alignment{0.5f, 1.0f};
    bool _controlCrossSize = false;
    bool _fitContent = false;
};

} // namespace Engine
