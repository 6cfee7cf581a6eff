#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine {

class Task;
class RenderDevice;
class CanvasGroup;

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
// Drawing order: children draw after (above) their parent, in sibling order (LocalDepth); a
// SortingOrder override draws the subtree in a later layer above everything with a lower order.
class Node {
public:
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
    // Marks this node for destruction at the end of the frame (immediately when detached).
    void Destroy();
    // True once Destroy() was called.
    bool IsDestroyed() const { return _destroyed; }
    // Removes every child (destroying them).
    void ClearChildren();

    // Index among siblings; changing it changes the drawing order.
    int LocalDepth() const;
    // Moves the node to a sibling index (clamped).
    void SetLocalDepth(int index);
    // Moves the node to the last sibling index (drawn on top of its siblings).
    void SetAsLastSibling();
    // Moves the node to the first sibling index.
    void SetAsFirstSibling();
    // Optional drawing-layer override for this subtree (higher draws later).
    std::optional<int> SortingOrder;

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
    // True when a pointer at the canvas point hits this node for input; widgets that take input override.
    virtual bool HitTest(Vec2 canvasPoint) const;
    // True for nodes that receive pointer events (buttons, sliders, scroll views, tap areas).
    virtual bool ReceivesPointer() const { return false; }

    // Starts a coroutine owned by this node; it stops when the node is hidden or destroyed.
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

    // Internal: attaches a CanvasGroup component to this node (done by CanvasGroup's constructor).
    void SetCanvasGroup(CanvasGroup* group) { _canvasGroup = group; }
    // This node's own CanvasGroup, null if none.
    CanvasGroup* GetCanvasGroup() const { return _canvasGroup; }

protected:
    // Internal hook run when ActiveInHierarchy flips; base stops tasks before OnHidden.
    void PropagateActiveChange(bool wasActive);

private:
    friend class Runtime;
    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    bool _activeSelf = true;
    bool _destroyed = false;
    CanvasGroup* _canvasGroup = nullptr;
    std::map<std::string, std::function<void()>, std::less<>> _triggers;
};

} // namespace Engine
