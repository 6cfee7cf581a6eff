/*
 * Scrolls by shifting the anchored position of one content node under a fixed viewport. Every
 * route, whether drag, wheel, focus or a position set by code, measures the current offset between
 * the two top-left corners, picks a target inside the scroll range and adds the difference. User
 * movement and ScrollIntoView go through MoveContent, which raises onValueChanged;
 * SetNormalizedPosition and Layout move the content silently.
 */
#include "platform/engine/ScrollView.h"

#include <algorithm>

#include "platform/engine/PointerEvent.h"

namespace Engine {
namespace {

// Offset of the content's top-left corner from the viewport's top-left corner (x <= 0 and y >= 0 when
// scrolled), both in the viewport's layout space.
Vec2 ContentOffset(const Rect& view, const Rect& content) {
    // With the view's top edge at 200 and the content's at 350, y is 150: the content has moved up
    // by 150 and that much of it is hidden above.
    return {content.x - view.x, (content.y + content.height) - (view.y + view.height)};
}

} // namespace

ScrollView::ScrollView(std::string name) : Node(std::move(name)) {
    _content = &Add<Node>("Content");
    _content->AnchorMin = {0, 1};
    _content->AnchorMax = {1, 1};
    _content->Pivot = {0, 1};
    _content->Size = {0, 0};
}

Vec2 ScrollView::ScrollRange() const {
    const Rect view = LocalRect();
    const Rect content = _content->LocalRect();
    return {std::max(0.0f, content.width - view.width), std::max(0.0f, content.height - view.height)};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 range = ScrollRange();
    const Vec2 offset = ContentOffset(LocalRect(), _content->LocalRect());
    // An axis with no range skips the division by zero and reports its resting end, 0 for x and 1
    // for y. With a vertical range of 600 and an offset of 150, y is 1 - 0.25 = 0.75.
    const float x = range.x > 0 ? std::clamp(-offset.x / range.x, 0.0f, 1.0f) : 0.0f;
    const float y = range.y > 0 ? 1.0f - std::clamp(offset.y / range.y, 0.0f, 1.0f) : 1.0f;
    return {x, y};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Vec2 range = ScrollRange();
    const Vec2 offset = ContentOffset(LocalRect(), _content->LocalRect());
    const Vec2 target{-std::clamp(position.x, 0.0f, 1.0f) * range.x,
                      (1.0f - std::clamp(position.y, 0.0f, 1.0f)) * range.y};
    // Adding the difference keeps this independent of where the anchors put the content's origin.
    // The enabled axes are not consulted, so code can position a locked axis too.
    _content->AnchoredPosition = _content->AnchoredPosition + (target - offset);
}

void ScrollView::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({NormalizedPosition().x, y});
}

void ScrollView::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, NormalizedPosition().y});
}

// A disabled axis keeps its offset. At the end of the range the clamped target equals the offset,
// so no event is raised.
bool ScrollView::MoveContent(Vec2 move) {
    const Vec2 range = ScrollRange();
    const Vec2 offset = ContentOffset(LocalRect(), _content->LocalRect());
    Vec2 target = offset;
    if (_horizontal) {
        target.x = std::clamp(offset.x + move.x, -range.x, 0.0f);
    }
    if (_vertical) {
        target.y = std::clamp(offset.y + move.y, 0.0f, range.y);
    }
    if (target == offset) {
        return false;
    }
    _content->AnchoredPosition = _content->AnchoredPosition + (target - offset);
    onValueChanged.Raise(NormalizedPosition());
    return true;
}

bool ScrollView::ScrollIntoView(const Rect& canvasRect) {
    const Rect view = WorldRect();
    const Vec2 scale = WorldScale();
    // A view scaled to zero has no usable inverse; the division below would give infinities.
    if (scale.x == 0 || scale.y == 0) {
        return false;
    }
    // How far the content must move (canvas units, y up) so the rect ends inside: a rect below the view
    // needs the content to go up, one above it down; a rect taller or wider than the view shows its top
    // or left edge.
    auto along = [](float low, float high, float viewLow, float viewHigh, bool topFirst) {
        if (high - low > viewHigh - viewLow) {
            return topFirst ? viewHigh - high : viewLow - low;
        }
        if (low < viewLow) {
            // A view from 0 to 400 and a rect from -50 to 30 give +50, just enough to bring the
            // lower edge in.
            return viewLow - low;
        }
        if (high > viewHigh) {
            return viewHigh - high;
        }
        return 0.0f;
    };
    const float moveX =
        along(canvasRect.x, canvasRect.x + canvasRect.width, view.x, view.x + view.width, false);
    const float moveY =
        along(canvasRect.y, canvasRect.y + canvasRect.height, view.y, view.y + view.height, true);
    // MoveContent works in the view's own units: 50 canvas units at scale 2 are a move of 25.
    return MoveContent({moveX / scale.x, moveY / scale.y});
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!EffectiveInteractable()) {
        return;
    }
    const Vec2 scale = WorldScale();
    if (scale.x == 0 || scale.y == 0) {
        return;
    }
    MoveContent({event.delta.x / scale.x, event.delta.y / scale.y});
}

bool ScrollView::OnScroll(float amount) {
    const Vec2 range = ScrollRange();
    const bool canScroll = (_vertical && range.y > 0) || (_horizontal && range.x > 0);
    if (!canScroll || !EffectiveInteractable()) {
        return false;
    }
    // Vertical views scroll vertically; a horizontal-only view turns the wheel into sideways scrolling.
    const float step = amount * WHEEL_STEP;
    // An amount of 1 lowers the content by 60, towards its top, or shifts it right, towards its
    // left edge. The result is ignored, so a view already at its end still reports the wheel as
    // used.
    MoveContent(_vertical ? Vec2{0, -step} : Vec2{step, 0});
    return true;
}

// Children are laid out first, so the content already has its new size here. If it shrinks from
// 1000 to 500 in a view of 400, an offset of 600 is pulled back to 100.
void ScrollView::Layout() {
    const Vec2 range = ScrollRange();
    const Vec2 offset = ContentOffset(LocalRect(), _content->LocalRect());
    Vec2 target = offset;
    if (_horizontal) {
        target.x = std::clamp(offset.x, -range.x, 0.0f);
    }
    if (_vertical) {
        target.y = std::clamp(offset.y, 0.0f, range.y);
    }
    _content->AnchoredPosition = _content->AnchoredPosition + (target - offset);
}

} // namespace Engine
