#pragma once

#include <memory>
#include <set>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Key.h"
#include "platform/engine/Math.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/RawInput.h"
#include "platform/engine/TouchPhase.h"

namespace Engine {

class DrawList;
class Node;

// Pointer and keyboard input of one runtime. The app (or a script) feeds raw events at any time; they
// are queued and dispatched at the start of the next frame, in order, so game code sees them at one
// point of the frame.
//
// Pointers: the mouse is pointer id 0 and counts as a touch while its button is down; touches use their
// finger ids. A press goes to the topmost node under it in drawing order (SortingOrder layers included)
// whose ReceivesPointer() and HitTest() accept it; nodes under a CanvasGroup that is not interactable or
// does not block input are passed over, and a node covered by a hit node is not reached. The pressed node
// gets OnPointerDown, then OnPointerUp on release and OnPointerClick when the release is over the same
// node. Moving a pressed pointer more than DRAG_THRESHOLD hands it to the nearest node from the pressed
// one up that HandlesDrag() (scroll views, sliders): that node gets OnBeginDrag/OnDrag/OnEndDrag, and a
// different pressed node gets a cancelled OnPointerUp and no click. A release of a pointer that went down
// in the same frame waits for the next frame, so every press is seen with TouchPhase::Began first.
class Input {
public:
    // Distance in canvas units a pressed pointer must move before it starts a drag.
    static constexpr float DRAG_THRESHOLD = 10.0f;

    // Creates the input of the tree under root.
    explicit Input(Node& root);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // A pointer (mouse button 0 or a finger) went down at a canvas point.
    void PointerDown(int id, Vec2 canvasPos);
    // A pointer moved (the mouse also while no button is down).
    void PointerMove(int id, Vec2 canvasPos);
    // A pointer was released at a canvas point.
    void PointerUp(int id, Vec2 canvasPos);
    // A touch was cancelled by the system (no click follows).
    void PointerCancel(int id);
    // A key went down (the app filters auto-repeat, so one call per press).
    void KeyDown(Key key);
    // A key was released.
    void KeyUp(Key key);
    // The mouse wheel turned; positive scrolls towards the top of a scroll view.
    void WheelScrolled(float amount);

    // Delivers the queued events to nodes; called by the runtime once per frame.
    void Dispatch();
    // True when events wait for the next Dispatch().
    bool HasQueuedEvents() const;

    // Number of pointers down this frame, including those released in it (the mouse counts while pressed).
    int TouchCount() const;
    // Phase of the earliest pointer still counted by TouchCount(); None when there is none.
    TouchPhase FirstTouchPhase() const;
    // Position of the earliest counted pointer, else the last known mouse position.
    Vec2 PointerPosition() const;
    // True when the key went down in this frame and no handler has used it yet.
    bool IsKeyPressedThisFrame(Key key) const;
    // Marks this frame's press of the key as used: handlers that read it later in the frame (the focus
    // reads its keys after every node's Update) no longer see it. Space tapping the block is not also a
    // press of the focused button.
    void UseKey(Key key);
    // True when some pointer went down in this frame (the focus ring hides for the mouse and touches).
    bool PointerWentDownThisFrame() const;
    // True while the key is held.
    bool IsKeyHeld(Key key) const;
    // Node a pointer pressed and still holds, null when it is up or the node is gone.
    Node* PressedNode(int id) const;

    // The node a press at the canvas point would reach under root (see the class comment), or null. Uses
    // the tree's kept drawing order and tests only the nodes that take pointers.
    static Node* TopmostAt(Node& root, Vec2 canvasPoint);
    // The same for a tree's drawing order whose clips are resolved, inside a geometry pass (for callers
    // that test many points at once).
    static Node* TopmostIn(const DrawList& list, Vec2 canvasPoint);

    // Raised with every event fed, in the order fed, once it is queued (a session recorder writes it down).
    Event<const RawInput&> onFed;

private:
    // Queues the event and raises onFed.
    void Feed(const RawInput& event);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
