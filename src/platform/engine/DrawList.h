#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace Engine {

class Node;

// The active nodes of a tree in drawing order, each with the clip in force: depth first, parent before
// children, sibling order; subtrees with a SortingOrder are moved after the rest, into layers sorted by
// order (stable). Rendering walks it forwards and hit testing backwards, so both agree on what is on top.
class DrawList {
public:
    // One node to draw.
    struct Item {
        Node* node;
        Rect clip;    // canvas clip from scroll views above; empty width means no clip
        bool clipped; // true when some clip is in force
    };

    // Collects the active, not destroyed nodes under root (root included).
    static std::vector<Item> Collect(Node& root);
    // True when a clipped item's clip keeps the point (or no clip is in force).
    static bool ClipContains(const Item& item, Vec2 point);
};

} // namespace Engine
