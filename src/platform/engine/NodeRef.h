#pragma once

#include <memory>

#include "platform/engine/Node.h"

namespace Engine {

// A reference to a node that knows when the node is gone: Get() answers null once it was deleted.
class NodeRef {
public:
    // Refers to nothing.
    NodeRef() = default;
    // Refers to the node (null: nothing).
    explicit NodeRef(Node* node) { Set(node); }

    // Refers to the node from now on (null: nothing).
    void Set(Node* node) {
        _node = node;
        _alive = node != nullptr ? node->Lifetime() : std::weak_ptr<const void>{};
    }
    // The node, null when there is none or it was deleted.
    Node* Get() const { return _node != nullptr && !_alive.expired() ? _node : nullptr; }

private:
    Node* _node = nullptr;
    std::weak_ptr<const void> _alive;
};

} // namespace Engine
