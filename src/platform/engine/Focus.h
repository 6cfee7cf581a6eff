#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Key.h"

namespace Engine {

class Node;
class RenderDevice;
class Runtime;

// The keyboard and gamepad focus of one runtime's tree, so every control can be reached without a
// pointer. The controls are the Focusable() nodes a press could reach now: a pointer at the control's
// centre lands on it (so only the topmost panel's or screen's controls count, and under a tutorial's
// spotlight only what it frames), or, for a control scrolled out of its list, the list itself is
// reachable; invisible controls and those off the canvas do not count.
//
// Keys, read each frame after every node's Update (a key a node used, Input::UseKey, is not seen here):
// Tab and Shift-Tab (BackTab) move to the next and previous control in reading order (rows from the top,
// each from the left), wrapping around; the arrows move to the nearest control in their direction (left
// and right step a focused slider instead); Return and Space press the focused control while they are
// held and click it when they come up over it.
//
// The focus is shown as a ring once a focus key is pressed; the first press only shows it. A pointer
// going down hides the ring (the focus stays). While the ring is shown the focus follows what can be
// pressed: when a panel opens over the focused control the focus moves to the panel's first control,
// and when the panel goes it returns to the control it left. A focused control that stays in reach but
// can no longer be pressed (a price no longer affordable) keeps the focus; a press then does nothing.
class Focus {
public:
    // The focus of the tree under the runtime's root, reading the runtime's input.
    explicit Focus(Runtime& runtime);
    ~Focus();
    Focus(const Focus&) = delete;
    Focus& operator=(const Focus&) = delete;

    // Handles this frame's focus keys and keeps the focus on a reachable control; the runtime calls it
    // once per frame, after the nodes' Update.
    void Step();
    // Draws the ring around the focused control while it is shown (after the tree, so nothing covers it).
    void Draw(RenderDevice& device) const;

    // The focused control, null when there is none (or it is gone).
    Node* Focused() const;
    // True while the ring is shown (a focus key was pressed since the last pointer press).
    bool Shown() const { return _shown; }
    // Puts the focus on the control and shows the ring (null clears the focus): for tests and tools.
    void SetFocus(Node* control);
    // The controls the focus can move to now, in reading order. Lays the tree out first.
    std::vector<Node*> Controls() const;
    // True when a touch on the screen ended this frame, or Return, Space or a gamepad's A (which arrives
    // as Return) went down and no node used it: what game code waiting for "a tap anywhere" (a tutorial's
    // bubble, a chest to open) takes as the tap.
    bool TappedThisFrame() const;

private:
    struct Impl;

    // Keeps the focus on a control that is still in reach, or moves it (see the class comment).
    void Follow(const std::vector<Node*>& controls);
    // Presses the focused control while the key is held.
    void Press(Key key);
    // Ends the press of a control: with a click when it completes (the key came up) and the control is
    // still the focused one, in reach and pressable; without one when the focus moved away.
    void Release(bool completes);
    // Moves the focus for a navigation key; true when it moved to another control.
    bool Navigate(const std::vector<Node*>& controls, Key key);
    // Moves the focus to the control (null: none) and scrolls it into its list's view.
    void MoveTo(Node* control);
    // True when the node is within reach: a press at its centre lands on it, or on its list.
    bool InReach(const Node& node) const;

    std::unique_ptr<Impl> _impl;
    bool _shown = false;
};

} // namespace Engine
