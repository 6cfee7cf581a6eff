#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Math.h"
#include "platform/engine/OrderOverride.h"

namespace Engine {

class DrawList;
class Task;
class RenderDevice;
class Runtime;
class TaskScheduler;
class UpdateList;
struct PointerEvent;

// One object of the scene tree, laid out like a UI rect on the 720 x 1280 portrait canvas.
//
// Layout: the node's rect sits inside its parent's rect. AnchorMin/AnchorMax (0..1 of the parent rect)
// give the anchor area; with equal anchors the node is Size big and its Pivot (0..1 of its own rect)
// sits at the anchor point plus AnchoredPosition. With differing anchors the node stretches over the
// anchor area grown by Size (as in common UI engines' sizeDelta). y grows upwards.
//
// Activation: SetActive(false) hides the node and its subtree; ActiveInHierarchy() is true when the
// node and every ancestor are active. OnShown/OnHidden fire when ActiveInHierarchy changes while the
// node is in a runtime's tree; hiding or destroying a node stops its tasks; destroying it also kills
// the tweens bound to it (through Runtime::onNodeDestroyed).
//
// Drawing order: children draw after (above) their parent, in sibling order (LocalDepth); subtrees with
// a SortingOrder are drawn after everything else, in layers sorted by order (equal orders in tree order).
// A culled subtree (SetCulled) is left out of drawing and hit testing but keeps running.
//
// Geometry: each node keeps its last computed rects and checks them against its own layout fields and its
// parent's on every read, so a changed field takes effect at once while unchanged trees cost no new
// computation; while a frame is drawn or a pointer is hit tested nothing moves, and each node is checked
// once for the whole pass.
//
// Destruction: Destroy() in a runtime's tree detaches and deletes the node at the end of the frame;
// first every node of the subtree has its tasks stopped, gets OnHidden (if shown), then OnDestroyed.
class Node {
public:
    // Size of the portrait canvas in canvas units.
    static constexpr Vec2 CANVAS_SIZE{720, 1280};
    // The canvas rectangle (centre origin), the parent rect of a node without a parent.
    static constexpr Rect CANVAS_RECT{-360, -640, 720, 1280};

    // Creates a detached, active node.
    explicit Node(std::string name);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The node's name, one segment of its path.
    const std::string& Name() const { return _name; }
    // Renames the node.
    void SetName(std::string name) { _name = std::move(name); }
    // Parent node, null for a root or detached node.
    Node* Parent() const { return _parent; }
    // Children in sibling (drawing) order.
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }

    // Creates a child of type T (constructed with args) at the end of the sibling list.
    template <class T, class... A> T& Add(A&&... args) {
        auto child = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *child;
        AddChild(std::move(child));
        return ref;
    }
    // Takes ownership of a child and appends it.
    Node& AddChild(std::unique_ptr<Node> child);
    // Detaches a child and hands it back (OnHidden fires if it was shown).
    std::unique_ptr<Node> RemoveChild(Node& child);
    // Marks this node for destruction at the end of the frame; outside a runtime's tree it is removed
    // from its parent and deleted now (a detached node only gets its notifications; its owner frees it).
    void Destroy();
    // True once Destroy() was called.
    bool IsDestroyed() const { return _destroyed; }
    // Destroys and deletes every child now (notifications first, as for Destroy()).
    void ClearChildren();
    // The runtime whose tree holds this node, null for a node outside every runtime's tree.
    Runtime* GetRuntime() const;
    // A token that expires when the node is deleted, for code that must check a node still exists.
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

    // Index among siblings; changing it changes the drawing order.
    int LocalDepth() const;
    // Moves the node to a sibling index (clamped).
    void SetLocalDepth(int index);
    // Moves the node to the last sibling index (drawn on top of its siblings).
    void SetAsLastSibling();
    // Moves the node to the first sibling index.
    void SetAsFirstSibling();
    // Optional drawing-layer override for this subtree (higher draws later).
    OrderOverride SortingOrder;

    // Finds a descendant by a slash-separated path of names ("CaveScreen/UpCaveButton"); null if none.
    Node* Find(std::string_view path) const;
    // Finds the first descendant (depth first) with the name; null if none.
    Node* FindDeep(std::string_view name) const;
    // Slash-separated names from the root, including the root's name.
    std::string Path() const;

    // Shows or hides this node and its subtree.
    void SetActive(bool active);
    // The node's own active flag.
    bool ActiveSelf() const { return _activeSelf; }
    // True when this node and all ancestors are active.
    bool ActiveInHierarchy() const;
    // Leaves the node and its subtree out of drawing and hit testing (true) while it keeps running: its
    // updates, tasks and tweens go on. For what is covered by something else or out of sight.
    void SetCulled(bool culled);
    // True while the subtree is left out of drawing and hit testing.
    bool IsCulled() const { return _culled; }

    // Layout fields (see the class comment).
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 AnchoredPosition{0, 0};
    Vec2 Size{100, 100};
    Vec2 Scale{1, 1};
    // Rotation around the pivot in degrees, counter-clockwise.
    float Rotation = 0;

    // Makes the node fill its parent's rect (anchors 0..1, no size delta).
    void StretchToParent();
    // The node's rect in its parent's space, before scale and rotation.
    Rect LocalRect() const;
    // The node's rect in canvas space, scales of all ancestors applied (rotation ignored).
    Rect WorldRect() const;
    // The pivot point in canvas space.
    Vec2 WorldPivot() const;
    // Product of the node's and its ancestors' scales.
    Vec2 WorldScale() const;
    // Sum of the node's and its ancestors' rotations in degrees (each node is drawn turned around its
    // own pivot; rects of children are not carried around a rotated parent).
    float WorldRotation() const;
    // Maps a point of this node's layout space (where LocalRect() lives) to canvas space.
    Vec2 LocalToWorld(Vec2 point) const;

    // Per-frame work while active in hierarchy; dt is game time.
    virtual void Update(float dt);
    // Called when the node becomes active in hierarchy inside a runtime's tree.
    virtual void OnShown() {}
    // Called when the node stops being active in hierarchy (tasks are already stopped).
    virtual void OnHidden() {}
    // Called once before the node is destroyed.
    virtual void OnDestroyed() {}
    // Draws this node only (not its children); widgets override.
    virtual void Draw(RenderDevice& device) const;
    // True when Draw() paints every pixel of the canvas area opaquely, so nothing drawn before it shows
    // there (the renderer then skips what lies below).
    virtual bool IsOpaqueOver(const Rect&) const { return false; }
    // True when a pointer at the canvas point hits this node for input; widgets that take input override.
    virtual bool HitTest(Vec2 canvasPoint) const;
    // True for nodes that receive pointer events (buttons, sliders, scroll views, tap areas). It is read
    // when the drawing order is collected: a widget whose answer changes counts a TreeVersion change.
    virtual bool ReceivesPointer() const { return false; }
    // A pointer pressed on this node (see Input for which node is hit).
    virtual void OnPointerDown(const PointerEvent&) {}
    // The pointer that pressed this node was released or cancelled (event.canceled).
    virtual void OnPointerUp(const PointerEvent&) {}
    // The pointer that pressed this node was released over it.
    virtual void OnPointerClick(const PointerEvent&) {}
    // True for nodes that take over a moving press (scroll views, sliders).
    virtual bool HandlesDrag() const { return false; }
    // A drag handed to this node started.
    virtual void OnBeginDrag(const PointerEvent&) {}
    // A drag handed to this node moved.
    virtual void OnDrag(const PointerEvent&) {}
    // A drag handed to this node ended (released or cancelled).
    virtual void OnEndDrag(const PointerEvent&) {}
    // The wheel turned over this node; returns true when it used the scroll (else it goes to the parent).
    virtual bool OnScroll(float) { return false; }
    // True for a control the keyboard and gamepad focus may move to now (an interactable button or
    // slider); see Focus for which of them can be reached.
    virtual bool Focusable() const { return false; }
    // Return, Space or a gamepad's A went down while this control has the focus.
    virtual void OnFocusPress() {}
    // The key that pressed this control came up; completed is false when the focus left it meanwhile or
    // it can no longer be pressed (no click then).
    virtual void OnFocusRelease(bool /*completed*/) {}
    // Left (-1) or right (+1) while this control has the focus; true when it used the key (a slider
    // moves its value), else the focus moves.
    virtual bool OnFocusStep(int /*direction*/) { return false; }
    // Canvas rect the children are clipped to when drawn and hit (scroll views); empty for none.
    virtual Rect ChildClip() const { return {}; }
    // Arranges children or own size before input and drawing (layout groups, scroll views); called for
    // active nodes children first.
    virtual void Layout() {}

    // Starts a coroutine owned by this node, running it at once to its first wait; it stops when the node
    // is hidden or destroyed. On a node that is not active in hierarchy the task is dropped unrun (warning).
    void StartTask(Task task);
    // Stops every coroutine of this node.
    void StopAllTasks();
    // Number of coroutines of this node still running.
    int RunningTaskCount() const;

    // Registers what an animator trigger of this name plays (usually a tween sequence).
    void RegisterTrigger(std::string name, std::function<void()> play);
    // Fires a named animator trigger; unknown names are ignored.
    void SetTrigger(std::string_view name);
    // True when a trigger of that name is registered.
    bool HasTrigger(std::string_view name) const;

    // The nearest CanvasGroup on this node or an ancestor, null if none.
    const CanvasGroup* NearestCanvasGroup() const;
    // Product of the alpha of every CanvasGroup from here to the root.
    float EffectiveAlpha() const;
    // False when some CanvasGroup from here to the root is not interactable.
    bool EffectiveInteractable() const;
    // False when some CanvasGroup from here to the root lets pointers pass through.
    bool EffectiveBlocksInput() const;

    // This node's CanvasGroup, created (alpha 1, interactable, blocking) on the first call.
    CanvasGroup& AddCanvasGroup();
    // This node's own CanvasGroup, null if none.
    CanvasGroup* GetCanvasGroup() const { return _canvasGroup.get(); }

    // Keeps every node's geometry as it is checked for as long as it lives: drawing and hit testing
    // change no layout field, so each node is checked once per pass.
    class GeometryPass {
    public:
        // Starts a pass (passes may nest; the outermost one counts).
        GeometryPass();
        // Ends the pass.
        ~GeometryPass();
        GeometryPass(const GeometryPass&) = delete;
        GeometryPass& operator=(const GeometryPass&) = delete;

    private:
        std::uint64_t _previous;
    };

private:
    friend class Runtime;
    friend class UpdateList;
    friend class DrawList;

    // The layout fields a geometry was computed from and what came out, in canvas space.
    struct Geometry {
        std::uint64_t stamp = 0; // unique per computation, 0 before the first
        const Node* parent = nullptr;
        std::uint64_t parentStamp = 0;
        std::uint64_t pass = 0; // the geometry pass it was last checked in
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, size, scale;
        Rect localRect;
        Vec2 pivotPoint; // the pivot in layout space
        Rect worldRect;
        Vec2 worldPivot;
    };

    // This node's geometry, recomputed when a layout field of it or of an ancestor changed.
    const Geometry& CurrentGeometry() const;
    // True when the geometry was computed from the fields the node and its parent hold now.
    bool GeometryMatches(const Node* parent, std::uint64_t parentStamp) const;
    // Maps a point of the layout space to canvas space with the geometries of the node and its
    // ancestors as they stand (CurrentGeometry() must have been called first).
    Vec2 MapToCanvas(Vec2 point) const;
    // Brings the subtree's shown state in line with its activity (OnShown/OnHidden, tasks stopped when
    // hidden); parentShown tells whether the parent is shown (or, for a root, whether a runtime owns it).
    void RefreshShown(bool parentShown);
    // Whether the parent (or the owning runtime, for a root) lets this node be shown.
    bool ParentShown() const;
    // The scheduler that runs this node's tasks, null when there is no runtime.
    TaskScheduler* Scheduler() const;
    // Stops tasks and runs OnHidden/OnDestroyed over the subtree, once per node.
    void NotifyDestroyed(Runtime* runtime);
    // Deletes a child now, after its destroy notifications.
    void DeleteChildNow(Node& child);
    // Index of a child in _children, or -1.
    int IndexOf(const Node& child) const;

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    bool _activeSelf = true;
    bool _destroyed = false;
    bool _destroyNotified = false;
    bool _shown = false;
    bool _culled = false;
    Runtime* _ownerRuntime = nullptr;            // set on a runtime's root only
    UpdateList* _updateList = nullptr;           // the update list holding this node, if any
    std::size_t _updateSlot = 0;                 // its place in that list
    mutable std::unique_ptr<DrawList> _drawList; // drawing order of the tree below, when asked as a root
    mutable Geometry _geometry;
    std::unique_ptr<CanvasGroup> _canvasGroup;
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
    std::map<std::string, std::function<void()>, std::less<>> _triggers;
};

} // namespace Engine
