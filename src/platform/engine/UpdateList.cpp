#include "platform/engine/UpdateList.h"

#include "platform/engine/Node.h"
#include "platform/engine/TreeVersion.h"

namespace Engine {

namespace {

// True when the node's class does per-frame work of its own: it overrides Node::Update, which does
// nothing. Most nodes of a scene are plain nodes and widgets that never override it, and leaving them out
// of the list spares a call each a frame. GCC can tell from the function a node's Update resolves to;
// elsewhere every node counts.
bool HasOwnUpdate(Node& node) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
    using Resolved = void (*)(Node*, float);
    // A plain node kept for the whole run: making and dropping one would tell the runtime a node died.
    static Node plain("plain");
    static const Resolved nothing = (Resolved)(plain.*(&Node::Update));
    return (Resolved)(node.*(&Node::Update)) != nothing;
#pragma GCC diagnostic pop
#else
    (void)node;
    return true;
#endif
}

} // namespace

UpdateList::~UpdateList() {
    Clear();
}

void UpdateList::Clear() {
    for (Node* node : _nodes) {
        if (node != nullptr) {
            node->_updateList = nullptr;
        }
    }
    _nodes.clear();
    _version = 0;
    _root = nullptr;
}

void UpdateList::Forget(Node& node) {
    if (node._updateList == this && node._updateSlot < _nodes.size() && _nodes[node._updateSlot] == &node) {
        // Blanking instead of erasing keeps the other nodes' slot numbers and the index of a
        // running pass valid.
        _nodes[node._updateSlot] = nullptr;
    }
    node._updateList = nullptr;
}

void UpdateList::Collect(Node& root) {
    Clear();
    _root = &root;
    _version = TreeVersion::Current();
    CollectFrom(root);
}

void UpdateList::CollectFrom(Node& node) {
    if (!node.ActiveSelf() || node.IsDestroyed()) {
        return;
    }
    if (node._updateList != nullptr && node._updateList != this) {
        node._updateList->Forget(node); // listed by another runtime's tree before it moved here
    }
    if (HasOwnUpdate(node)) {
        node._updateList = this;
        node._updateSlot = _nodes.size();
        _nodes.push_back(&node);
    }
    for (const auto& child : node.Children()) {
        CollectFrom(*child);
    }
}

void UpdateList::Run(Node& root, float dt) {
    if (_version != TreeVersion::Current() || _root != &root) {
        Collect(root);
    }
    // _version is not refreshed during the pass, so a change made by an Update call makes the next
    // Run collect again.
    const std::uint64_t collectedAt = _version;
    bool changed = false;
    // By index: the list itself stays as collected during the pass (deleted nodes are set to null).
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        Node* node = _nodes[i];
        if (node == nullptr || (changed && (node->IsDestroyed() || !node->ActiveInHierarchy()))) {
            continue;
        }
        node->Update(dt);
        changed = changed || TreeVersion::Current() != collectedAt;
    }
}

} // namespace Engine
