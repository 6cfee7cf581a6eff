#pragma once

#include <memory>
#include <vector>

#include "mining/pools/ObjectPool.h"
#include "platform/engine/Node.h"

namespace Brannok {

class PoolObject;

// The named pools every sound, effect and flying item of the game scene is taken from. Objects are
// created under this node (a full-canvas layer, so effects are drawn at canvas points); callers may move
// a flying item to another layer, and ResetAllObjects brings everything back here.
class ObjectPoolManager : public Engine::Node {
public:
    // Name of the manager's node.
    static constexpr const char* NAME = "ObjectPools";

    // An empty manager stretched over its parent.
    ObjectPoolManager();

    // Adds a pool, replacing an earlier pool of the same name (whose objects are put away for good).
    void AddPool(std::unique_ptr<ObjectPool> pool);
    // An object of the named pool (see ObjectPool::Take); null when no pool has that name or the pool
    // hands out nothing. Taking with `active` true both fetches and plays it.
    PoolObject* GetObject(PoolName poolName, bool active);
    // The same, as the pool's object class; null when the object is of another class.
    template <class T> T* GetObjectAs(PoolName poolName, bool active) {
        return dynamic_cast<T*>(GetObject(poolName, active));
    }
    // Deactivates every pooled object and puts it back under the manager.
    void ResetAllObjects();
    // Deactivates every object of one pool and puts it back under the manager.
    void ResetAllObjects(PoolName poolName);
    // The pool of a name; null when none.
    ObjectPool* FindPool(PoolName poolName) const;

private:
    std::vector<std::unique_ptr<ObjectPool>> _allObjectPools;
};

} // namespace Brannok
