#pragma once

#include <optional>

#include "platform/engine/TreeVersion.h"

namespace Engine {

// An optional drawing-layer order of a node's subtree (see Node::SortingOrder). It reads like
// std::optional<int>; every assignment counts as a tree change, so cached drawing orders follow it.
class OrderOverride {
public:
    // Sets the order.
    OrderOverride& operator=(int order) {
        Set(order);
        return *this;
    }
    // Removes the override.
    OrderOverride& operator=(std::nullopt_t) {
        Set(std::nullopt);
        return *this;
    }
    // True when an order is set.
    bool has_value() const { return _order.has_value(); }
    // True when an order is set.
    explicit operator bool() const { return _order.has_value(); }
    // The order; only valid when one is set.
    int operator*() const { return *_order; }
    // The order, or the fallback when none is set.
    int value_or(int fallback) const { return _order.value_or(fallback); }

private:
    void Set(std::optional<int> order) {
        if (order != _order) {
            _order = order;
            TreeVersion::Bump();
        }
    }

    std::optional<int> _order;
};

} // namespace Engine
