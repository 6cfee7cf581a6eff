#pragma once

#include <functional>
#include <string>

#include "platform/engine/Node.h"

namespace Brannok {

// An object of a named pool (a sound player, an effect, a flying item). It is never handed back
// explicitly: deactivating it through Deactivate() puts it back into its pool.
class PoolObject : public Engine::Node {
public:
    // What the pool runs when the object goes back to it.
    using MoveToPool = std::function<void(PoolObject&)>;

    // Creates an active object outside any pool.
    explicit PoolObject(std::string name);

    // Deactivates the object, which puts it back into its pool; nothing for an object already back.
    void Deactivate();
    // Set by the pool that created the object.
    void SetMoveToPool(MoveToPool onMoveToPool) { _onMoveToPool = std::move(onMoveToPool); }
    // True while the object waits in its pool's free queue.
    bool InPool() const { return _inPool; }
    // Set by the pool as the object enters or leaves its free queue.
    void SetInPool(bool inPool) { _inPool = inPool; }

private:
    MoveToPool _onMoveToPool;
    bool _inPool = false;
};

} // namespace Brannok
