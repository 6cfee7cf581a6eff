/*
 * Flattens a node tree into one drawing order and records which clip each node sits under. Of()
 * reuses the list stored on the root while the tree version matches; otherwise Collect() walks the
 * tree, appends the sorted layers and indexes the nodes that receive pointers. Items refer to
 * clips by index, and those clips hold no usable rect until ResolveClips() has run.
 */
#include "platform/engine/DrawList.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Node.h"
#include "platform/engine/TreeVersion.h"

namespace Engine {
namespace {

// Disjoint rects give a zero size, not a negative one: x spans 0..10 and 20..30 give x 20 and
// width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace

DrawList& DrawList::Of(Node& root) {
    if (!root._drawList) {
        root._drawList = std::make_unique<DrawList>();
    }
    DrawList& list = *root._drawList;
    if (list._version != TreeVersion::Current()) {
        list.Collect(root);
    }
    return list;
}

void DrawList::Collect(Node& root) {
    _items.clear();
    _inputItems.clear();
    _clips.clear();
    _version = TreeVersion::Current();
    Layer base;
    std::vector<Layer> layers;
    // Passing true for the root keeps it in the base layer even if it has a SortingOrder.
    Walk(root, -1, true, base, layers);
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer& a, const Layer& b) { return a.order < b.order; });
    _items = std::move(base.items);
    for (const Layer& layer : layers) {
        _items.insert(_items.end(), layer.items.begin(), layer.items.end());
    }
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i].node->ReceivesPointer()) {
            _inputItems.push_back(i);
        }
    }
}

void DrawList::Walk(Node& node, int clip, bool layerRoot, Layer& layer, std::vector<Layer>& layers) {
    if (!node.ActiveSelf() || node.IsDestroyed() || node.IsCulled()) {
        return;
    }
    if (node.SortingOrder && !layerRoot) {
        // A subtree with its own order is drawn later, in its layer, keeping the clip it sits under.
        Layer own;
        own.order = *node.SortingOrder;
        // The true flag lets this second visit pass the order check; without it the same node
        // would recurse without end.
        Walk(node, clip, true, own, layers);
        layers.push_back(std::move(own));
        return;
    }
    layer.items.push_back({&node, clip});
    // Every node may clip its children (scroll views do); whether it does is read at each use.
    int childClip = clip;
    if (!node.Children().empty()) {
        // Clips are linked by index because _clips may reallocate as deeper nodes add theirs.
        _clips.push_back({&node, clip, {}, false});
        childClip = static_cast<int>(_clips.size()) - 1;
    }
    for (std::size_t i = 0; i < node.Children().size(); ++i) {
        Walk(*node.Children()[i], childClip, false, layer, layers);
    }
}

void DrawList::ResolveClips() {
    // Parents come before the clips nested in them.
    for (Clip& clip : _clips) {
        const Clip* outer = clip.parent >= 0 ? &_clips[clip.parent] : nullptr;
        const bool outerActive = outer != nullptr && outer->active;
        const Rect own = clip.owner->ChildClip();
        if (own.width > 0 && own.height > 0) {
            // An empty intersection still counts as active, so content wholly outside the outer
            // clip stays hidden.
            clip.rect = outerActive ? Intersect(outer->rect, own) : own;
            clip.active = true;
        } else {
            // A node without a clip area of its own hands the outer clip on to its children
            // unchanged.
            clip.rect = outerActive ? outer->rect : Rect{};
            clip.active = outerActive;
        }
    }
}

bool DrawList::ClipContains(const Item& item, Vec2 point) const {
    return !Clipped(item) || ClipOf(item).Contains(point);
}

} // namespace Engine
