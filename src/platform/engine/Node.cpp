/*
 * Implements the scene tree: ownership of children, visibility, destruction, cached geometry,
 * tasks, triggers and inherited canvas group settings. A parent owns its children, and the topmost
 * node's runtime link tells whether the tree is live. Structural and activity changes bump
 * TreeVersion and pass through RefreshShown, which stops tasks and calls the shown and hidden
 * hooks. Destruction notifies a subtree before freeing it. Geometry is computed on demand from the
 * parent's and reused until a node's own inputs or its parent's stamp change.
 */
#include "platform/engine/Node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/DrawList.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Task.h"
#include "platform/engine/TreeVersion.h"
#include "platform/engine/UpdateList.h"

namespace Engine {
namespace {

// The rect of a node inside a parent rect, per axis as anchors, pivot and size delta say.
void PlaceAxis(float parentStart, float parentLength, float anchorMin, float anchorMax, float pivot,
               float anchored, float size, float& start, float& length) {
    // The size adds to the span between the anchors. With a parent starting at -360 and 720 long,
    // anchors 0 and 1, pivot 0.5, offset 0 and size -40, the length is 680, the pivot lands at 0
    // and the start is -340.
    length = (anchorMax - anchorMin) * parentLength + size;
    const float pivotAt = parentStart + Lerp(anchorMin, anchorMax, pivot) * parentLength + anchored;
    start = pivotAt - pivot * length;
}

// Scales a point of a node's layout space around its pivot.
Vec2 ScaleAround(Vec2 point, Vec2 pivot, Vec2 scale) {
    return {pivot.x + (point.x - pivot.x) * scale.x, pivot.y + (point.y - pivot.y) * scale.y};
}

// The geometry pass in force (0: none), the last pass handed out, and the last geometry stamp.
std::uint64_t g_geometryPass = 0;
// Both counters only go up, so an old pass number or stamp kept in a node cannot match a newer one
// by accident. Zero is reserved for "none".
std::uint64_t g_lastGeometryPass = 0;
std::uint64_t g_lastGeometryStamp = 0;

} // namespace

Node::GeometryPass::GeometryPass() : _previous(g_geometryPass) {
    // A nested pass keeps the outer number, and its destructor puts that same number back, so
    // caching ends only with the outermost pass.
    if (g_geometryPass == 0) {
        g_geometryPass = ++g_lastGeometryPass;
    }
}

Node::GeometryPass::~GeometryPass() {
    g_geometryPass = _previous;
}

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    if (_updateList != nullptr) {
        _updateList->Forget(*this);
    }
    // NotifyDestroyed has already stopped the tasks and raised the event, so neither happens
    // twice.
    if (_destroyNotified) {
        return;
    }
    // Deleted without Destroy() (its owner dropped it): still free its tasks and its tweens.
    if (Runtime* runtime = Runtime::Current()) {
        runtime->Tasks().StopOwnedBy(this);
        runtime->onNodeDestroyed.Raise(this);
    }
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    if (!child) {
        throw std::invalid_argument("cannot add a missing child to node " + _name);
    }
    Node& ref = *child;
    ref._parent = this;
    _children.push_back(std::move(child));
    TreeVersion::Bump();
    // Runs after linking, because hooks it calls may look up the parent or the runtime. A child
    // added under a hidden parent stays hidden.
    ref.RefreshShown(_shown);
    return ref;
}

std::unique_ptr<Node> Node::RemoveChild(Node& child) {
    const int index = IndexOf(child);
    if (index < 0) {
        throw std::invalid_argument("node " + child.Name() + " is not a child of " + _name);
    }
    // Dropped from the destroy queue because the caller now owns the node and decides when it is
    // freed.
    if (Runtime* runtime = GetRuntime()) {
        runtime->ForgetQueued(child);
    }
    std::unique_ptr<Node> owned = std::move(_children[static_cast<std::size_t>(index)]);
    _children.erase(_children.begin() + index);
    owned->_parent = nullptr;
    TreeVersion::Bump();
    // Hides whatever was shown in the subtree. The parent link is already gone, so stopping tasks
    // relies on Scheduler falling back to the current runtime.
    owned->RefreshShown(false);
    return owned;
}

// Takes one of three routes. In a live tree the node is queued on the runtime; in a detached tree
// its parent deletes it at once, so this may be gone when the call returns; without a parent it is
// only notified and its owner still has to free it. Repeated calls do nothing.
void Node::Destroy() {
    if (_destroyed) {
        return;
    }
    if (_ownerRuntime != nullptr) {
        Log::Warning("the root node of a runtime cannot be destroyed");
        return;
    }
    _destroyed = true;
    TreeVersion::Bump();
    if (Runtime* runtime = GetRuntime()) {
        runtime->QueueDestroy(*this);
    } else if (_parent != nullptr) {
        _parent->DeleteChildNow(*this);
    } else {
        NotifyDestroyed(Runtime::Current());
    }
}

void Node::ClearChildren() {
    // Taken from the back, so erasing shifts no siblings. The list is checked again each turn
    // because destroy handlers may change it.
    while (!_children.empty()) {
        DeleteChildNow(*_children.back());
    }
}

Runtime* Node::GetRuntime() const {
    const Node* top = this;
    while (top->_parent != nullptr) {
        top = top->_parent;
    }
    return top->_ownerRuntime;
}

void Node::NotifyDestroyed(Runtime* runtime) {
    if (!_destroyNotified) {
        // Set before any hook runs, so a handler that gets back here cannot repeat the
        // notifications. Parents are told before their children.
        _destroyNotified = true;
        _destroyed = true;
        TreeVersion::Bump();
        StopAllTasks();
        if (_shown) {
            _shown = false;
            OnHidden();
        }
        if (runtime != nullptr) {
            runtime->onNodeDestroyed.Raise(this);
        }
        OnDestroyed();
    }
    // Indexed, with the size read each turn, because handlers may add or remove children, which
    // would invalidate iterators.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->NotifyDestroyed(runtime);
    }
}

void Node::DeleteChildNow(Node& child) {
    Runtime* runtime = GetRuntime();
    child.NotifyDestroyed(runtime != nullptr ? runtime : Runtime::Current());
    // Looked up only after the notifications, since handlers may have reordered or moved the
    // children.
    const int index = IndexOf(child);
    if (index < 0) {
        return; // a handler moved it elsewhere; its new owner frees it
    }
    if (runtime != nullptr) {
        runtime->ForgetQueued(child);
    }
    // Detach before deleting so nothing reached from the child's destructor sees a half-removed sibling.
    std::unique_ptr<Node> owned = std::move(_children[static_cast<std::size_t>(index)]);
    _children.erase(_children.begin() + index);
    owned->_parent = nullptr;
    TreeVersion::Bump();
}

int Node::IndexOf(const Node& child) const {
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == &child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Node::LocalDepth() const {
    return _parent == nullptr ? 0 : _parent->IndexOf(*this);
}

void Node::SetLocalDepth(int index) {
    if (_parent == nullptr) {
        return;
    }
    auto& siblings = _parent->_children;
    const int from = _parent->IndexOf(*this);
    // The last index of the full list equals the end position once the node is taken out. In A, B,
    // C, moving A to 2 leaves B, C and inserts at 2, giving B, C, A.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    std::unique_ptr<Node> self = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
    TreeVersion::Bump();
}

void Node::SetAsLastSibling() {
    SetLocalDepth(_parent == nullptr ? 0 : static_cast<int>(_parent->_children.size()) - 1);
}

void Node::SetAsFirstSibling() {
    SetLocalDepth(0);
}

// Walks a slash-separated path of child names, taking the first live match at each level without
// backtracking: if two children share a name, only the first one's subtree is searched. An empty
// path gives null, not this node.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty() && current != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Node* next = nullptr;
        for (const auto& child : current->_children) {
            if (!child->_destroyed && child->_name == segment) {
                next = child.get();
                break;
            }
        }
        current = next;
    }
    return current == this ? nullptr : const_cast<Node*>(current);
}

// Depth first: a child's whole subtree is searched before its next sibling, and destroyed children
// are skipped along with everything below them.
Node* Node::FindDeep(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_destroyed) {
            continue;
        }
        if (child->_name == name) {
            return child.get();
        }
        if (Node* found = child->FindDeep(name)) {
            return found;
        }
    }
    return nullptr;
}

std::string Node::Path() const {
    return _parent == nullptr ? _name : _parent->Path() + "/" + _name;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    TreeVersion::Bump();
    RefreshShown(ParentShown());
}

// Leaves _shown alone, so culling neither stops tasks nor calls the hidden hook.
void Node::SetCulled(bool culled) {
    if (_culled != culled) {
        _culled = culled;
        TreeVersion::Bump();
    }
}

bool Node::ActiveInHierarchy() const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (!node->_activeSelf) {
            return false;
        }
    }
    return true;
}

bool Node::ParentShown() const {
    // A node without a parent counts as shown only when it is a runtime's root, so detached trees
    // stay hidden.
    return _parent != nullptr ? _parent->_shown : _ownerRuntime != nullptr;
}

void Node::RefreshShown(bool parentShown) {
    const bool shown = parentShown && _activeSelf && !_destroyNotified;
    // The hooks below may delete this node. The weak pointer expires with it, and it is checked
    // after each hook or child call before any member is touched again.
    std::weak_ptr<const void> alive = _lifetime;
    if (shown != _shown) {
        _shown = shown;
        if (shown) {
            OnShown();
        } else {
            // Stopped before the hook, so tasks that OnHidden starts are not caught by this stop.
            StopAllTasks();
            OnHidden();
        }
        if (alive.expired()) {
            return;
        }
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        // Passes the member rather than the local value, because a hook may have changed this
        // node's visibility through a nested call.
        _children[i]->RefreshShown(_shown);
        if (alive.expired()) {
            return;
        }
    }
}

void Node::StretchToParent() {
    AnchorMin = {0, 0};
    AnchorMax = {1, 1};
    Size = {0, 0};
    AnchoredPosition = {0, 0};
}

bool Node::GeometryMatches(const Node* parent, std::uint64_t parentStamp) const {
    const Geometry& g = _geometry;
    // Compares every input because code such as LayoutGroup writes these fields directly, with no
    // setter to mark the cache stale. Stamp 0 means nothing has been computed yet. Rotation is not
    // compared, as the rects do not depend on it.
    return g.stamp != 0 && g.parent == parent && g.parentStamp == parentStamp && g.anchorMin == AnchorMin &&
           g.anchorMax == AnchorMax && g.pivot == Pivot && g.anchoredPosition == AnchoredPosition &&
           g.size == Size && g.scale == Scale;
}

const Node::Geometry& Node::CurrentGeometry() const {
    Geometry& g = _geometry;
    // Within a pass the first result stands, so a node's fields must be settled before its
    // geometry is first read there.
    if (g_geometryPass != 0 && g.pass == g_geometryPass) {
        return g;
    }
    // Refreshes all ancestors first, which MapToCanvas depends on.
    const Geometry* parent = _parent != nullptr ? &_parent->CurrentGeometry() : nullptr;
    const std::uint64_t parentStamp = parent != nullptr ? parent->stamp : 0;
    if (!GeometryMatches(_parent, parentStamp)) {
        g.parent = _parent;
        g.parentStamp = parentStamp;
        g.anchorMin = AnchorMin;
        g.anchorMax = AnchorMax;
        g.pivot = Pivot;
        g.anchoredPosition = AnchoredPosition;
        g.size = Size;
        g.scale = Scale;
        const Rect outer = parent != nullptr ? parent->localRect : CANVAS_RECT;
        Rect& rect = g.localRect;
        PlaceAxis(outer.x, outer.width, AnchorMin.x, AnchorMax.x, Pivot.x, AnchoredPosition.x, Size.x, rect.x,
                  rect.width);
        PlaceAxis(outer.y, outer.height, AnchorMin.y, AnchorMax.y, Pivot.y, AnchoredPosition.y, Size.y,
                  rect.y, rect.height);
        g.pivotPoint = {rect.x + Pivot.x * rect.width, rect.y + Pivot.y * rect.height};
        // A new stamp no longer matches the one the children stored, so they recompute when next
        // read.
        g.stamp = ++g_lastGeometryStamp;
        const Vec2 a = MapToCanvas({rect.x, rect.y});
        const Vec2 b = MapToCanvas({rect.x + rect.width, rect.y + rect.height});
        // A negative scale swaps the corners; min and abs keep the origin at the lower left and
        // the size positive.
        g.worldRect = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        g.worldPivot = MapToCanvas(g.pivotPoint);
    }
    g.pass = g_geometryPass;
    return g;
}

// Applies the scales from this node up to the root, using cached values, so CurrentGeometry must
// have run first. With pivot 100 and scale 2, x = 110 becomes 120; a parent with pivot 0 and scale
// 0.5 then makes it 60.
Vec2 Node::MapToCanvas(Vec2 point) const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        point = ScaleAround(point, node->_geometry.pivotPoint, node->_geometry.scale);
    }
    return point;
}

Rect Node::LocalRect() const {
    return CurrentGeometry().localRect;
}

Vec2 Node::LocalToWorld(Vec2 point) const {
    CurrentGeometry();
    return MapToCanvas(point);
}

Rect Node::WorldRect() const {
    return CurrentGeometry().worldRect;
}

Vec2 Node::WorldPivot() const {
    return CurrentGeometry().worldPivot;
}

Vec2 Node::WorldScale() const {
    Vec2 scale = Scale;
    for (const Node* node = _parent; node != nullptr; node = node->_parent) {
        scale = {scale.x * node->Scale.x, scale.y * node->Scale.y};
    }
    return scale;
}

float Node::WorldRotation() const {
    float rotation = 0;
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        rotation += node->Rotation;
    }
    return rotation;
}

void Node::Update(float) {}

void Node::Draw(RenderDevice&) const {}

bool Node::HitTest(Vec2 canvasPoint) const {
    // Tests the axis-aligned rect, so Rotation has no effect on hits.
    return WorldRect().Contains(canvasPoint);
}

TaskScheduler* Node::Scheduler() const {
    Runtime* runtime = GetRuntime();
    if (runtime == nullptr) {
        // Lets a node outside any live tree still reach its tasks.
        runtime = Runtime::Current();
    }
    return runtime != nullptr ? &runtime->Tasks() : nullptr;
}

void Node::StartTask(Task task) {
    TaskScheduler* scheduler = Scheduler();
    if (scheduler == nullptr) {
        Log::Error("cannot start a task on node " + Path() + ": no runtime exists");
        return;
    }
    // Looks at the active flags, not _shown, so a node in a detached but active tree may start
    // tasks.
    if (_destroyed || !ActiveInHierarchy()) {
        // Like a hidden object's coroutine in common engines: the task is dropped, never run.
        Log::Warning("task not started: node " + Path() + " is inactive");
        return;
    }
    scheduler->Start(this, std::move(task));
}

void Node::StopAllTasks() {
    if (TaskScheduler* scheduler = Scheduler()) {
        scheduler->StopOwnedBy(this);
    }
}

int Node::RunningTaskCount() const {
    const TaskScheduler* scheduler = Scheduler();
    return scheduler != nullptr ? scheduler->CountOwnedBy(this) : 0;
}

void Node::RegisterTrigger(std::string name, std::function<void()> play) {
    // Registering a name again replaces the earlier action.
    _triggers[std::move(name)] = std::move(play);
}

void Node::SetTrigger(std::string_view name) {
    const auto it = _triggers.find(name);
    if (it != _triggers.end() && it->second) {
        // A copy, so a trigger that re-registers itself while playing stays valid.
        const std::function<void()> play = it->second;
        play();
    }
}

bool Node::HasTrigger(std::string_view name) const {
    return _triggers.find(name) != _triggers.end();
}

const CanvasGroup* Node::NearestCanvasGroup() const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (node->_canvasGroup) {
            return node->_canvasGroup.get();
        }
    }
    return nullptr;
}

float Node::EffectiveAlpha() const {
    float alpha = 1;
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (node->_canvasGroup) {
            // Alphas multiply up the tree: two nested groups at 0.5 give 0.25.
            alpha *= node->_canvasGroup->Alpha();
        }
    }
    return alpha;
}

bool Node::EffectiveInteractable() const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        // One group that is not interactable, here or above, is enough; a group further down
        // cannot turn it back on.
        if (node->_canvasGroup && !node->_canvasGroup->Interactable()) {
            return false;
        }
    }
    return true;
}

bool Node::EffectiveBlocksInput() const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (node->_canvasGroup && !node->_canvasGroup->BlocksInput()) {
            return false;
        }
    }
    return true;
}

CanvasGroup& Node::AddCanvasGroup() {
    // An existing group is returned as it is, so calling this again keeps its settings.
    if (!_canvasGroup) {
        _canvasGroup = std::make_unique<CanvasGroup>();
    }
    return *_canvasGroup;
}

} // namespace Engine
