/*
 * Places a group's active children in a single pass. Layout first measures them along the axis,
 * then, if asked, resizes the group to that total, and only afterwards reads the group's rect
 * again to compute free space and write every measured child's anchors, size and position.
 * Inactive and destroyed children take up no room.
 */
#include "platform/engine/LayoutGroup.h"

#include <vector>

namespace Engine {

LayoutGroup::LayoutGroup(std::string name, Axis axis) : Node(std::move(name)), _axis(axis) {}

void LayoutGroup::Layout() {
    std::vector<Node*> items;
    std::vector<Vec2> sizes;
    for (const auto& child : Children()) {
        if (child->ActiveSelf() && !child->IsDestroyed()) {
            const Rect rect = child->LocalRect();
            items.push_back(child.get());
            sizes.push_back({rect.width, rect.height});
        }
    }
    const bool vertical = _axis == Axis::Vertical;
    float run = 0;
    for (const Vec2& size : sizes) {
        run += vertical ? size.y : size.x;
    }
    // There is one gap fewer than there are children; the empty check keeps the unsigned size() -
    // 1 from wrapping around.
    run += _spacing * static_cast<float>(items.empty() ? 0 : items.size() - 1);

    if (_fitContent) {
        const Rect own = LocalRect();
        if (vertical) {
            // Size is added on top of the anchor span, so the difference is applied rather than
            // the total, which also works for a stretched group.
            Size.y += run + _padding.top + _padding.bottom - own.height;
        } else {
            Size.x += run + _padding.left + _padding.right - own.width;
        }
    }
    const Rect own = LocalRect();
    const float innerWidth = own.width - _padding.left - _padding.right;
    const float innerHeight = own.height - _padding.top - _padding.bottom;
    const float free = (vertical ? innerHeight : innerWidth) - run;
    // Distance along the axis from the group's top (or left) edge to the first child.
    float along = vertical ? _padding.top + free * (1 - _alignment.y) : _padding.left + free * _alignment.x;

    for (std::size_t i = 0; i < items.size(); ++i) {
        Node& child = *items[i];
        Vec2 size = sizes[i];
        if (_controlCrossSize) {
            (vertical ? size.x : size.y) = vertical ? innerWidth : innerHeight;
        }
        const float left = vertical ? _padding.left + (innerWidth - size.x) * _alignment.x : along;
        const float top = vertical ? along : _padding.top + (innerHeight - size.y) * (1 - _alignment.y);
        child.AnchorMin = {0, 1};
        child.AnchorMax = {0, 1};
        child.Size = size;
        // Anchored to the parent's top-left with y growing upwards, so the offset down is
        // negative: a 100 x 40 child with a centred pivot at left 10, top 20 gets (60, -40).
        child.AnchoredPosition = {left + child.Pivot.x * size.x, -(top + (1 - child.Pivot.y) * size.y)};
        along += (vertical ? size.y : size.x) + _spacing;
    }
}

} // namespace Engine
