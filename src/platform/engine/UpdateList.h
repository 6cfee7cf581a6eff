#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Node;

// The active nodes of a tree that have per-frame work (their class overrides Node::Update), in update order
// (tree order, parents first), kept from frame to frame and collected again only after the tree changed
// (see TreeVersion). Nodes added during a pass wait for the next frame; a node deleted during a pass drops
// out of the list at once, and once the tree changed during a pass every later node is checked again for
// being active and not destroyed before it runs.
class UpdateList {
public:
    UpdateList() = default;
    // Lets go of the nodes still listed.
    ~UpdateList();
    UpdateList(const UpdateList&) = delete;
    UpdateList& operator=(const UpdateList&) = delete;

    // Runs Update(dt) of the active nodes under root (root included), collecting them first if needed.
    void Run(Node& root, float dt);
    // Drops a node from the list (it is being deleted).
    void Forget(Node& node);
    // Empties the list.
    void Clear();
    // Number of nodes listed (deleted ones included until the next collection).
    std::size_t Size() const { return _nodes.size(); }

private:
    void Collect(Node& root);
    void CollectFrom(Node& node);

    std::vector<Node*> _nodes;
    std::uint64_t _version = 0;
    Node* _root = nullptr;
};

} // namespace Engine
