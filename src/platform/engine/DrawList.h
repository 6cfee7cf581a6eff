#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine {

class Node;

// The active, not culled nodes of a tree in drawing order: depth first, parent before children, sibling
// order; subtrees with a SortingOrder are moved after the rest, into layers sorted by order (stable).
// Rendering walks it forwards and hit testing walks its input nodes backwards, so both agree on what is
// on top. A tree keeps its list (Of) until the tree changes (see TreeVersion); the clips of scroll views
// are worked out afresh for each use (ResolveClips), since a clip moves with its scroll view.
class DrawList {
public:
    // One node to draw.
    struct Item {
        Node* node;
        int clip; // index of the innermost clip it sits under, -1 for none
    };

    // The list of the tree under root (root included), collected again if the tree changed.
    static DrawList& Of(Node& root);

    // The nodes in drawing order.
    const std::vector<Item>& Items() const { return _items; }
    // Indices into Items() of the nodes that take pointers (ReceivesPointer), in drawing order.
    const std::vector<std::size_t>& InputItems() const { return _inputItems; }
    // Works out the canvas rect of every clip as the scroll views stand now.
    void ResolveClips();
    // True when some clip is in force for the item (after ResolveClips).
    bool Clipped(const Item& item) const { return item.clip >= 0 && _clips[item.clip].active; }
    // The clip in force for a clipped item (after ResolveClips).
    const Rect& ClipOf(const Item& item) const { return _clips[item.clip].rect; }
    // True when the item's clip keeps the point, or no clip is in force (after ResolveClips).
    bool ClipContains(const Item& item, Vec2 point) const;

private:
    // A node whose ChildClip() clips its subtree, and the clip it sits under itself.
    struct Clip {
        const Node* owner;
        int parent;
        Rect rect;
        bool active = false;
    };
    struct Layer {
        int order = 0;
        std::vector<Item> items;
    };

    void Collect(Node& root);
    void Walk(Node& node, int clip, bool layerRoot, Layer& layer, std::vector<Layer>& layers);

    std::vector<Item> _items;
    std::vector<std::size_t> _inputItems;
    std::vector<Clip> _clips;
    std::uint64_t _version = 0;
};

} // namespace Engine
