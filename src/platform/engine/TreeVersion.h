#pragma once

#include <cstdint>

namespace Engine {

// A count of the changes to node trees that alter which nodes are updated, drawn or hit and in which
// order: children added, removed or moved, activation, destruction, sorting orders, culling and input
// targets. Lists built from a tree (update order, drawing order) remember the count they were built at
// and are built again only once it has moved. One count serves every tree; trees live on the main thread.
class TreeVersion {
public:
    // The current count.
    static std::uint64_t Current() { return _count; }
    // Counts one change.
    static void Bump() { ++_count; }

private:
    static inline std::uint64_t _count = 1;
};

} // namespace Engine
