#include "platform/engine/Focus.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/DrawList.h"
#include "platform/engine/Input.h"
#include "platform/engine/Node.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/RenderDevice.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ScrollView.h"

namespace Engine {
namespace {

// Controls fainter than this are taken for hidden.
constexpr float SHOWN_ALPHA = 0.05f;
// How many controls the focus remembers leaving for a panel over them.
constexpr std::size_t REMEMBERED = 8;
// The ring: its gap from the control, its width, and the dark edges either side of it that keep it
// visible on light and dark ground alike; white, unlike the gold that marks a selected tab.
constexpr float RING_GAP = 4;
constexpr float RING_WIDTH = 5;
constexpr float RING_EDGE = 2;
constexpr Color RING{0.96f, 0.98f, 1, 1};
constexpr Color RING_OUTLINE{0.02f, 0.03f, 0.06f, 0.9f};
// The keys the focus answers to, in the order a frame handles them.
constexpr Key FOCUS_KEYS[] = {Key::Tab, Key::BackTab, Key::Left,  Key::Right,
                              Key::Up,  Key::Down,    Key::Enter, Key::Space};

bool IsWithin(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

const ScrollView* EnclosingScrollView(const Node& node) {
    for (const Node* at = node.Parent(); at != nullptr; at = at->Parent()) {
        if (const auto* scroll = dynamic_cast<const ScrollView*>(at)) {
            return scroll;
        }
    }
    return nullptr;
}

// True when a press could reach the item's node (see Focus): at its centre, or, scrolled out of its
// list, anywhere in the list's viewport.
bool Reachable(const DrawList& list, const DrawList::Item& item) {
    const Node& node = *item.node;
    if (node.EffectiveAlpha() < SHOWN_ALPHA) {
        return false;
    }
    const Vec2 centre = node.WorldRect().Center();
    if (list.ClipContains(item, centre)) {
        return Node::CANVAS_RECT.Contains(centre) && Input::TopmostIn(list, centre) == &node;
    }
    const ScrollView* scroll = EnclosingScrollView(node);
    const Rect& view = list.ClipOf(item);
    if (scroll == nullptr || view.width <= 0 || view.height <= 0) {
        return false;
    }
    const Node* hit = Input::TopmostIn(list, view.Center());
    return hit != nullptr && IsWithin(*hit, *scroll);
}

// The nodes in reading order: rows from the top of the canvas (centres within half a control's height of
// the row's first count as one row), each row from the left.
void SortInReadingOrder(std::vector<Node*>& nodes) {
    std::stable_sort(nodes.begin(), nodes.end(), [](const Node* a, const Node* b) {
        return a->WorldRect().Center().y > b->WorldRect().Center().y;
    });
    for (auto rowStart = nodes.begin(); rowStart != nodes.end();) {
        const Rect first = (*rowStart)->WorldRect();
        auto rowEnd = std::find_if(rowStart + 1, nodes.end(), [&first](const Node* n) {
            const Rect r = n->WorldRect();
            return first.Center().y - r.Center().y > std::max(std::min(first.height, r.height) / 2, 1.0f);
        });
        std::stable_sort(rowStart, rowEnd, [](const Node* a, const Node* b) {
            return a->WorldRect().Center().x < b->WorldRect().Center().x;
        });
        rowStart = rowEnd;
    }
}

// The control an arrow leads to from the rect: of those whose centre lies past the rect's edge that way,
// the nearest among those in the same row (or column), else the nearest counting sideways distance twice.
Node* Nearest(const std::vector<Node*>& controls, const Node* from, const Rect& at, Vec2 direction) {
    const Vec2 c = at.Center();
    const bool horizontal = direction.x != 0;
    Node* best = nullptr;
    float bestScore = 0;
    bool bestInLine = false;
    for (Node* control : controls) {
        if (control == from) {
            continue;
        }
        const Rect r = control->WorldRect();
        const Vec2 p = r.Center();
        const float ahead = horizontal ? (p.x - c.x) * direction.x : (p.y - c.y) * direction.y;
        const float halfDepth = horizontal ? at.width / 2 : at.height / 2;
        if (ahead <= halfDepth) {
            continue;
        }
        const float aside = horizontal ? std::abs(p.y - c.y) : std::abs(p.x - c.x);
        const bool inLine = horizontal ? r.y < at.y + at.height && at.y < r.y + r.height
                                       : r.x < at.x + at.width && at.x < r.x + r.width;
        const float score = inLine ? ahead + aside * 0.01f : ahead + 2 * aside;
        if (best == nullptr || (inLine && !bestInLine) || (inLine == bestInLine && score < bestScore)) {
            best = control;
            bestScore = score;
            bestInLine = inLine;
        }
    }
    return best;
}

std::optional<Vec2> ArrowDirection(Key key) {
    switch (key) {
    case Key::Left:
        return Vec2{-1, 0};
    case Key::Right:
        return Vec2{1, 0};
    case Key::Up:
        return Vec2{0, 1};
    case Key::Down:
        return Vec2{0, -1};
    default:
        return std::nullopt;
    }
}

} // namespace

struct Focus::Impl {
    Runtime& runtime;
    NodeRef focused;
    std::vector<NodeRef> left; // controls a panel covered while they had the focus, the latest last
    NodeRef pressed;
    Key pressKey = Key::Enter;
};

Focus::Focus(Runtime& runtime) : _impl(std::make_unique<Impl>(Impl{runtime, {}, {}, {}, Key::Enter})) {}

Focus::~Focus() = default;

Node* Focus::Focused() const {
    return _impl->focused.Get();
}

void Focus::SetFocus(Node* control) {
    MoveTo(control);
    _shown = control != nullptr;
}

bool Focus::TappedThisFrame() const {
    const Input& input = _impl->runtime.GetInput();
    return input.FirstTouchPhase() == TouchPhase::Ended || input.IsKeyPressedThisFrame(Key::Enter) ||
           input.IsKeyPressedThisFrame(Key::Space);
}

std::vector<Node*> Focus::Controls() const {
    Runtime& runtime = _impl->runtime;
    runtime.LayoutTree();
    DrawList& list = DrawList::Of(runtime.Root());
    const Node::GeometryPass pass;
    list.ResolveClips();
    std::vector<Node*> controls;
    for (const std::size_t index : list.InputItems()) {
        const DrawList::Item& item = list.Items()[index];
        if (item.node->Focusable() && Reachable(list, item)) {
            controls.push_back(item.node);
        }
    }
    SortInReadingOrder(controls);
    return controls;
}

bool Focus::InReach(const Node& node) const {
    if (!node.ActiveInHierarchy()) {
        return false;
    }
    DrawList& list = DrawList::Of(_impl->runtime.Root());
    const Node::GeometryPass pass;
    list.ResolveClips();
    for (const std::size_t index : list.InputItems()) {
        const DrawList::Item& item = list.Items()[index];
        if (item.node == &node) {
            return Reachable(list, item);
        }
    }
    return false;
}

void Focus::Step() {
    Impl& s = *_impl;
    Input& input = s.runtime.GetInput();
    if (input.PointerWentDownThisFrame()) {
        _shown = false;
    }
    if (s.pressed.Get() != nullptr && !input.IsKeyHeld(s.pressKey)) {
        Release(true);
    }
    std::vector<Key> keys;
    for (const Key key : FOCUS_KEYS) {
        if (input.IsKeyPressedThisFrame(key)) {
            keys.push_back(key);
        }
    }
    if (!_shown && keys.empty()) {
        return; // nobody sees the focus: it waits where it is
    }
    std::vector<Node*> controls = Controls();
    Follow(controls);
    if (!_shown) {
        _shown = true; // the first key only shows where the focus is
        return;
    }
    for (const Key key : keys) {
        if (key == Key::Enter || key == Key::Space) {
            Press(key);
        } else if (Navigate(controls, key)) {
            controls = Controls(); // a scrolled list moved its controls
        }
    }
}

void Focus::Follow(const std::vector<Node*>& controls) {
    Impl& s = *_impl;
    Node* focused = s.focused.Get();
    if (focused != nullptr &&
        (std::find(controls.begin(), controls.end(), focused) != controls.end() || InReach(*focused))) {
        return;
    }
    if (focused != nullptr && focused->ActiveInHierarchy()) {
        std::erase_if(s.left, [focused](const NodeRef& ref) { return ref.Get() == focused; });
        s.left.push_back(NodeRef(focused));
        if (s.left.size() > REMEMBERED) {
            s.left.erase(s.left.begin());
        }
    }
    for (std::size_t i = s.left.size(); i-- > 0;) {
        Node* earlier = s.left[i].Get();
        if (earlier != nullptr && std::find(controls.begin(), controls.end(), earlier) != controls.end()) {
            s.left.resize(i);
            MoveTo(earlier);
            return;
        }
    }
    std::erase_if(s.left, [](const NodeRef& ref) { return ref.Get() == nullptr; });
    MoveTo(controls.empty() ? nullptr : controls.front());
}

bool Focus::Navigate(const std::vector<Node*>& controls, Key key) {
    Node* focused = Focused();
    if (focused == nullptr) {
        MoveTo(controls.empty() ? nullptr : controls.front());
        return false;
    }
    if ((key == Key::Left || key == Key::Right) && focused->OnFocusStep(key == Key::Left ? -1 : 1)) {
        return false;
    }
    if (key == Key::Tab || key == Key::BackTab) {
        // The focused control keeps its place in the order even while it cannot be pressed.
        std::vector<Node*> order = controls;
        if (std::find(order.begin(), order.end(), focused) == order.end()) {
            order.push_back(focused);
            SortInReadingOrder(order);
        }
        const auto at = std::find(order.begin(), order.end(), focused) - order.begin();
        const auto count = static_cast<std::ptrdiff_t>(order.size());
        const std::ptrdiff_t step = key == Key::Tab ? 1 : -1;
        const std::ptrdiff_t next = ((at + step) % count + count) % count;
        if (order[static_cast<std::size_t>(next)] == focused) {
            return false;
        }
        MoveTo(order[static_cast<std::size_t>(next)]);
        return true;
    }
    const std::optional<Vec2> direction = ArrowDirection(key);
    if (!direction) {
        return false;
    }
    Node* next = Nearest(controls, focused, focused->WorldRect(), *direction);
    if (next == nullptr) {
        return false;
    }
    MoveTo(next);
    return true;
}

void Focus::MoveTo(Node* control) {
    Impl& s = *_impl;
    if (s.pressed.Get() != nullptr && s.pressed.Get() != control) {
        Release(false);
    }
    s.focused.Set(control);
    if (control == nullptr) {
        return;
    }
    const Rect rect = control->WorldRect();
    for (Node* at = control->Parent(); at != nullptr; at = at->Parent()) {
        if (auto* scroll = dynamic_cast<ScrollView*>(at)) {
            scroll->ScrollIntoView(rect);
            break;
        }
    }
}

void Focus::Press(Key key) {
    Impl& s = *_impl;
    Node* focused = Focused();
    if (focused == nullptr || s.pressed.Get() != nullptr) {
        return;
    }
    s.pressed.Set(focused);
    s.pressKey = key;
    focused->OnFocusPress();
    // A key that went down and up in the same frame ends its press at once.
    if (!s.runtime.GetInput().IsKeyHeld(key)) {
        Release(true);
    }
}

void Focus::Release(bool completes) {
    Impl& s = *_impl;
    Node* pressed = s.pressed.Get();
    s.pressed.Set(nullptr);
    if (pressed == nullptr) {
        return;
    }
    pressed->OnFocusRelease(completes && pressed == Focused() && pressed->Focusable() && InReach(*pressed));
}

void Focus::Draw(RenderDevice& device) const {
    const Node* focused = Focused();
    if (!_shown || focused == nullptr || !focused->ActiveInHierarchy()) {
        return;
    }
    // A control at the canvas's edge gets its ring drawn inside it, so the ring stays whole.
    const float reach = RING_GAP + RING_WIDTH + RING_EDGE;
    const Rect canvas = Node::CANVAS_RECT;
    const Rect c = focused->WorldRect();
    const float left = std::max(c.x, canvas.x + reach), bottom = std::max(c.y, canvas.y + reach);
    const float right = std::min(c.x + c.width, canvas.x + canvas.width - reach);
    const float top = std::min(c.y + c.height, canvas.y + canvas.height - reach);
    const Rect r{left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
    // A frame of the width drawn `gap` outside the rect.
    auto frame = [&device, &r](float gap, float width, Color color) {
        const float x0 = r.x - gap - width, y0 = r.y - gap - width;
        const float w = r.width + 2 * (gap + width), h = r.height + 2 * (gap + width);
        device.FillRect({x0, y0, w, width}, color, 0, {});
        device.FillRect({x0, y0 + h - width, w, width}, color, 0, {});
        device.FillRect({x0, y0 + width, width, h - 2 * width}, color, 0, {});
        device.FillRect({x0 + w - width, y0 + width, width, h - 2 * width}, color, 0, {});
    };
    frame(RING_GAP + RING_WIDTH, RING_EDGE, RING_OUTLINE);
    frame(RING_GAP - RING_EDGE, RING_EDGE, RING_OUTLINE);
    frame(RING_GAP, RING_WIDTH, RING);
}

} // namespace Engine
