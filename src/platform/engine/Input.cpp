/*
 * Queues raw pointer, key and wheel events as they are fed, and on each Dispatch turns them into
 * per-frame state and calls on the nodes of a tree. Dispatch first drops the previous frame's
 * leftovers, then applies events in order until one has to wait. A press picks its node by hit
 * test; later moves and the release find it again by pointer id, or go to the ancestor that took
 * over the drag. Handlers run inside Dispatch and may change the tree or the pointers, so nodes
 * are kept as NodeRef and asked for again after a call.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/DrawList.h"
#include "platform/engine/Node.h"
#include "platform/engine/NodeRef.h"

namespace Engine {
namespace {

using RawType = RawInput::Type;
using RawEvent = RawInput;

// One pointer from its press until the Dispatch after its release, so Ended or Canceled can still
// be read for the rest of that frame. dragTarget may be an ancestor of pressed; pressCanceled
// means pressed has already had its final OnPointerUp.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 pressPosition;
    TouchPhase phase = TouchPhase::Began;
    NodeRef pressed;
    NodeRef dragTarget;
    bool dragging = false;
    bool pressCanceled = false;

    bool Over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
    PointerEvent Event(Vec2 delta, bool canceled = false) const {
        return {id, position, delta, pressPosition, canceled};
    }
};

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The node that takes over a drag: the pressed node or its nearest ancestor that handles drags.
Node* DragHandlerFrom(Node* node) {
    for (; node != nullptr; node = node->Parent()) {
        if (node->HandlesDrag()) {
            return node;
        }
    }
    return nullptr;
}

} // namespace

struct Input::Impl {
    Node& root;
    std::vector<RawEvent> queue;
    std::vector<Pointer> pointers; // in the order they went down
    std::set<Key> held;
    std::set<Key> pressedThisFrame;
    bool pointerWentDown = false;
    // Last position fed for pointer 0, stored at feed time and not in Dispatch; it counts only
    // while the pointer list is empty.
    Vec2 mousePosition;

    explicit Impl(Node& r) : root(r) {}

    Pointer* Find(int id) {
        for (Pointer& p : pointers) {
            if (p.id == id) {
                return &p;
            }
        }
        return nullptr;
    }

    // True when the event must wait for the next frame so this frame's phase of its pointer stays visible.
    bool MustWait(const RawEvent& e) {
        const Pointer* p = Find(e.id);
        if (p == nullptr) {
            return false;
        }
        // Down, Up, Down of one id fed together take three frames: Began in the first, Ended in
        // the second, Began again in the third.
        switch (e.type) {
        case RawType::Up:
        case RawType::Cancel:
            return p->phase == TouchPhase::Began;
        case RawType::Down:
            return p->Over();
        default:
            return false;
        }
    }

    void Down(int id, Vec2 position) {
        if (Find(id) != nullptr) {
            return; // already down: a repeated press of the same pointer is ignored
        }
        // Set even when the press hits no node; such a pointer is still tracked and counted.
        pointerWentDown = true;
        Pointer p;
        p.id = id;
        p.position = position;
        p.pressPosition = position;
        Node* hit = TopmostAt(root, position);
        p.pressed.Set(hit);
        // Stored before the handler runs, so queries made from OnPointerDown already see this
        // pointer.
        pointers.push_back(p);
        if (hit != nullptr) {
            hit->OnPointerDown(p.Event({}));
        }
    }

    void Move(int id, Vec2 position) {
        Pointer* found = Find(id);
        if (found == nullptr || found->Over()) {
            return;
        }
        const Vec2 delta = position - found->position;
        found->position = position;
        // A move in the same frame as the press leaves Began in place, so the start of the touch
        // is not hidden.
        if (found->phase != TouchPhase::Began) {
            found->phase = TouchPhase::Moved;
        }
        Pointer p = *found; // handlers may press or release other pointers
        // Measured from the press position, so many small moves add up to a drag. The move that
        // starts it is also delivered as OnDrag below, with the same delta. When no node handles
        // drags, dragging stays false and the press can still end in a click.
        if (!p.dragging && p.pressed.Get() != nullptr &&
            Distance(position, p.pressPosition) > DRAG_THRESHOLD) {
            StartDrag(p, delta);
        }
        if (Node* target = p.dragging ? p.dragTarget.Get() : nullptr) {
            target->OnDrag(p.Event(delta));
        }
        // The handlers worked from a copy, so its drag state is written back by id; the earlier
        // pointer into the vector may no longer be valid.
        if (Pointer* again = Find(id)) {
            again->dragging = p.dragging;
            again->dragTarget = p.dragTarget;
            again->pressCanceled = p.pressCanceled;
        }
    }

    void StartDrag(Pointer& p, Vec2 delta) {
        Node* pressed = p.pressed.Get();
        Node* target = DragHandlerFrom(pressed);
        if (target == nullptr) {
            return;
        }
        p.dragging = true;
        p.dragTarget.Set(target);
        // An ancestor, such as a list around a button, takes the gesture over: the pressed node
        // gets a canceled release now, and Up sends it neither a second release nor a click.
        if (target != pressed) {
            p.pressCanceled = true;
            pressed->OnPointerUp(p.Event(delta, true));
        }
        if (Node* t = p.dragTarget.Get()) {
            t->OnBeginDrag(p.Event(delta));
        }
    }

    void Up(int id, Vec2 position, bool canceled) {
        Pointer* found = Find(id);
        if (found == nullptr || found->Over()) {
            return;
        }
        // A cancel carries no position, so the last known one is kept and the delta is zero.
        const Vec2 delta = canceled ? Vec2{} : position - found->position;
        if (!canceled) {
            found->position = position;
        }
        found->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        const Pointer p = *found;
        // Hit-tested before any handler runs, so what OnEndDrag or OnPointerUp changes in the tree
        // cannot alter where the release landed.
        Node* over = canceled ? nullptr : TopmostAt(root, p.position);
        if (Node* target = p.dragging ? p.dragTarget.Get() : nullptr) {
            target->OnEndDrag(p.Event(delta, canceled));
        }
        Node* pressed = p.pressCanceled ? nullptr : p.pressed.Get();
        if (pressed == nullptr) {
            return;
        }
        pressed->OnPointerUp(p.Event(delta, canceled));
        // A click needs a release over the pressed node without a drag, and the node must still
        // exist after its own OnPointerUp.
        if (!canceled && !p.dragging && over == pressed && p.pressed.Get() != nullptr) {
            pressed->OnPointerClick(p.Event(delta));
        }
    }

    void Wheel(float amount) {
        for (Node* node = TopmostAt(root, PointerPosition()); node != nullptr; node = node->Parent()) {
            if (node->OnScroll(amount)) {
                return;
            }
        }
    }

    Vec2 PointerPosition() const { return pointers.empty() ? mousePosition : pointers.front().position; }

    void Apply(const RawEvent& e) {
        switch (e.type) {
        case RawType::Down:
            Down(e.id, e.position);
            break;
        case RawType::Move:
            Move(e.id, e.position);
            break;
        case RawType::Up:
            Up(e.id, e.position, false);
            break;
        case RawType::Cancel:
            Up(e.id, {}, true);
            break;
        case RawType::KeyDown:
            // Repeated KeyDown events for a held key insert nothing, so one press counts once
            // until KeyUp.
            if (held.insert(e.key).second) {
                pressedThisFrame.insert(e.key);
            }
            break;
        case RawType::KeyUp:
            held.erase(e.key);
            break;
        case RawType::Wheel:
            Wheel(e.amount);
            break;
        }
    }
};

Input::Input(Node& root) : _impl(std::make_unique<Impl>(root)) {}

Input::~Input() = default;

void Input::PointerDown(int id, Vec2 canvasPos) {
    if (id == 0) {
        _impl->mousePosition = canvasPos;
    }
    Feed({RawType::Down, id, canvasPos});
}

void Input::PointerMove(int id, Vec2 canvasPos) {
    if (id == 0) {
        _impl->mousePosition = canvasPos;
    }
    Feed({RawType::Move, id, canvasPos});
}

void Input::PointerUp(int id, Vec2 canvasPos) {
    if (id == 0) {
        _impl->mousePosition = canvasPos;
    }
    Feed({RawType::Up, id, canvasPos});
}

void Input::PointerCancel(int id) {
    Feed({RawType::Cancel, id, {}});
}

void Input::KeyDown(Key key) {
    Feed({RawType::KeyDown, 0, {}, key});
}

void Input::KeyUp(Key key) {
    Feed({RawType::KeyUp, 0, {}, key});
}

void Input::WheelScrolled(float amount) {
    // Key::Escape only fills the field before the amount; Apply reads just the amount for a wheel
    // event.
    Feed({RawType::Wheel, 0, {}, Key::Escape, amount});
}

void Input::Feed(const RawInput& event) {
    _impl->queue.push_back(event);
    onFed.Raise(event);
}

void Input::Dispatch() {
    Impl& s = *_impl;
    s.pressedThisFrame.clear();
    s.pointerWentDown = false;
    std::erase_if(s.pointers, [](const Pointer& p) { return p.Over(); });
    for (Pointer& p : s.pointers) {
        p.phase = TouchPhase::Stationary;
    }
    std::vector<RawEvent> events;
    // Swapped out so that events fed by handlers during the loop land in the queue for the next
    // frame and leave this vector untouched.
    events.swap(s.queue);
    std::size_t i = 0;
    // Stops at the first waiting event even if later ones concern other pointers or keys, which
    // keeps the fed order.
    for (; i < events.size() && !s.MustWait(events[i]); ++i) {
        s.Apply(events[i]);
    }
    // Events that must wait go first next frame, before anything fed meanwhile.
    s.queue.insert(s.queue.begin(), events.begin() + static_cast<std::ptrdiff_t>(i), events.end());
}

bool Input::HasQueuedEvents() const {
    // Can be true right after Dispatch, when an event was held back.
    return !_impl->queue.empty();
}

int Input::TouchCount() const {
    return static_cast<int>(_impl->pointers.size());
}

TouchPhase Input::FirstTouchPhase() const {
    return _impl->pointers.empty() ? TouchPhase::None : _impl->pointers.front().phase;
}

Vec2 Input::PointerPosition() const {
    return _impl->PointerPosition();
}

bool Input::IsKeyPressedThisFrame(Key key) const {
    return _impl->pressedThisFrame.contains(key);
}

void Input::UseKey(Key key) {
    // The key stays in held, so IsKeyHeld still reports it and a repeated KeyDown does not bring
    // the press back.
    _impl->pressedThisFrame.erase(key);
}

bool Input::PointerWentDownThisFrame() const {
    return _impl->pointerWentDown;
}

bool Input::IsKeyHeld(Key key) const {
    return _impl->held.contains(key);
}

Node* Input::PressedNode(int id) const {
    for (const Pointer& p : _impl->pointers) {
        if (p.id == id && !p.Over() && !p.pressCanceled) {
            return p.pressed.Get();
        }
    }
    return nullptr;
}

Node* Input::TopmostAt(Node& root, Vec2 canvasPoint) {
    DrawList& list = DrawList::Of(root);
    const Node::GeometryPass pass;
    // Clips are resolved first because TopmostIn tests the point against them.
    list.ResolveClips();
    return TopmostIn(list, canvasPoint);
}

Node* Input::TopmostIn(const DrawList& list, Vec2 canvasPoint) {
    const auto& items = list.Items();
    const auto& inputs = list.InputItems();
    // Goes from the last entry to the first, so where nodes overlap the later one wins.
    for (auto it = inputs.rbegin(); it != inputs.rend(); ++it) {
        const DrawList::Item& item = items[*it];
        const Node* node = item.node;
        if (!list.ClipContains(item, canvasPoint)) {
            continue;
        }
        // A node skipped here does not stop the search; the point falls through to the entries
        // before it.
        if (!node->EffectiveInteractable() || !node->EffectiveBlocksInput()) {
            continue;
        }
        if (node->HitTest(canvasPoint)) {
            return item.node;
        }
    }
    return nullptr;
}

} // namespace Engine
