#include "platform/engine/DrawList.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Node.h"

namespace Engine {
namespace {

struct Layer {
    int order = 0;
    std::vector<DrawList::Item> items;
};

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Walk(Node& node, Rect clip, bool clipped, bool layerRoot, Layer& layer,
          std::vector<std::unique_ptr<Layer>>& layers) {
    if (!node.ActiveSelf() || node.IsDestroyed()) {
        return;
    }
    if (node.SortingOrder && !layerRoot) {
        // A subtree with its own order is drawn later, in its layer, keeping the clip it sits under.
        layers.push_back(std::make_unique<Layer>());
        Layer& own = *layers.back();
        own.order = *node.SortingOrder;
        Walk(node, clip, clipped, true, own, layers);
        return;
    }
    layer.items.push_back({&node, clip, clipped});
    const Rect childClip = node.ChildClip();
    if (childClip.width > 0 && childClip.height > 0) {
        clip = clipped ? Intersect(clip, childClip) : childClip;
        clipped = true;
    }
    for (std::size_t i = 0; i < node.Children().size(); ++i) {
        Walk(*node.Children()[i], clip, clipped, false, layer, layers);
    }
}

} // namespace

std::vector<DrawList::Item> DrawList::Collect(Node& root) {
    Layer base;
    std::vector<std::unique_ptr<Layer>> layers;
    Walk(root, {}, false, true, base, layers);
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
    std::vector<Item> out = std::move(base.items);
    for (const auto& layer : layers) {
        out.insert(out.end(), layer->items.begin(), layer->items.end());
    }
    return out;
}

bool DrawList::ClipContains(const Item& item, Vec2 point) {
    return !item.clipped || item.clip.Contains(point);
}

} // namespace Engine
