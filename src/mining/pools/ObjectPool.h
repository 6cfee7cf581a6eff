#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "mining/pools/PoolName.h"
#include "mining/pools/PoolReuse.h"

namespace Engine {
class Node;
}

namespace Brannok {

class PoolObject;

// One named pool: objects made from its template, at most MaxCount of them, created lazily and never
// destroyed. A deactivated object goes to the tail of the free queue; taking one hands out the head.
// When every object is in use the pool either hands out nothing or restarts the oldest one in use, as
// its reuse rule says. Its lists are sized once, so taking and returning allocate nothing.
class ObjectPool {
public:
    // Makes a new object of the pool (authored active, so a first instance plays at once).
    using Template = std::function<std::unique_ptr<PoolObject>()>;

    // A pool of at most maxCount (0 or more) objects made by the template.
    ObjectPool(PoolName poolName, Template objectTemplate, int maxCount, PoolReuse whenFull);
    // Objects that outlive the pool (their parent owns them) no longer call back into it.
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The pool's name.
    PoolName GetPoolName() const { return _poolName; }
    // The most objects the pool ever makes.
    int MaxCount() const { return _maxCount; }
    // What the pool does when all its objects are in use.
    PoolReuse WhenFull() const { return _whenFull; }

    // An object: the head of the free queue with its active state set to `active`; else a new one
    // created under `parent` while fewer than MaxCount exist (it keeps the template's active state);
    // else, with ReuseOldest, the object in use the longest, put back and handed out again with
    // `active`; else null.
    PoolObject* Take(Engine::Node& parent, bool active);
    // Deactivates every object in use (each goes back to the free queue) and puts every object back
    // under `home`.
    void ResetAllObjects(Engine::Node& home);

    // Objects made so far.
    int CreatedCount() const { return static_cast<int>(_globalAllObjects.size()); }
    // Objects waiting in the free queue.
    int FreeCount() const { return static_cast<int>(_allObjects.size()); }
    // Objects handed out and not back yet, oldest first.
    const std::vector<PoolObject*>& InUse() const { return _inUse; }

private:
    // Takes the head of the free queue.
    PoolObject* TakeFree(bool active);
    // Puts a deactivated object at the tail of the free queue.
    void OnMoveToPool(PoolObject& object);

    PoolName _poolName;
    Template _objectTemplate;
    int _maxCount;
    PoolReuse _whenFull;
    std::vector<PoolObject*> _allObjects; // the free queue, head first
    std::vector<PoolObject*> _inUse;
    std::vector<std::pair<PoolObject*, std::weak_ptr<const void>>> _globalAllObjects; // with lifetimes
};

} // namespace Brannok
