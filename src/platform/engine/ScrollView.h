#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"

namespace Engine {

// A clipped viewport over a larger content node. The content is a child made by the constructor, pinned
// to the top-left (pivot at its top-left corner); game code sizes it or lets a LayoutGroup on it fit its
// children. Dragging or the wheel moves the content along the enabled axes, clamped so the content never
// leaves a gap inside the viewport. NormalizedPosition is (0..1, 0..1): x 0 = left edge shown,
// y 1 = top shown (as in common UI engines); a content no larger than the viewport sits at (0, 1).
class ScrollView : public Node {
public:
    // Canvas units scrolled per wheel notch.
    static constexpr float WHEEL_STEP = 60.0f;

    // Creates a vertical scroll view with an empty content child named "Content".
    explicit ScrollView(std::string name);

    // The node that holds the scrolled items.
    Node& Content() { return *_content; }
    // The node that holds the scrolled items.
    const Node& Content() const { return *_content; }
    // True when the content scrolls vertically (default).
    bool Vertical() const { return _vertical; }
    // Enables vertical scrolling.
    void SetVertical(bool vertical) { _vertical = vertical; }
    // True when the content scrolls horizontally.
    bool Horizontal() const { return _horizontal; }
    // Enables horizontal scrolling.
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }

    // Scroll position, see the class comment.
    Vec2 NormalizedPosition() const;
    // Moves the content to a scroll position (each part clamped to 0..1).
    void SetNormalizedPosition(Vec2 position);
    // Vertical part of the scroll position (1 = top).
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    // Sets the vertical part of the scroll position.
    void SetVerticalNormalizedPosition(float y);
    // Horizontal part of the scroll position (0 = left).
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    // Sets the horizontal part of the scroll position.
    void SetHorizontalNormalizedPosition(float x);
    // Scrolls as little as needed (within the scroll range) to bring a canvas rect of the content into the
    // viewport, for the keyboard focus moving onto a control out of sight; true when it moved.
    bool ScrollIntoView(const Rect& canvasRect);
    // Raised with the new scroll position whenever dragging, the wheel or ScrollIntoView moves the content.
    Event<Vec2> onValueChanged;

    // The viewport catches pointers so empty space can be dragged.
    bool ReceivesPointer() const override { return true; }
    // Scroll views take over moving presses.
    bool HandlesDrag() const override { return true; }
    // Moves the content with the pointer.
    void OnDrag(const PointerEvent& event) override;
    // Scrolls by wheel notches; true when it could scroll along an enabled axis.
    bool OnScroll(float amount) override;
    // Children are clipped to the viewport.
    Rect ChildClip() const override { return WorldRect(); }
    // Keeps the content inside its scroll range (after its size changed).
    void Layout() override;

private:
    // How far the content can move along each axis (0 when it fits).
    Vec2 ScrollRange() const;
    // Moves the content by a canvas offset within its range; true when it moved.
    bool MoveContent(Vec2 offset);

    Node* _content;
    bool _vertical = true;
    bool _horizontal = false;
};

} // namespace Engine
