/*
 * Lends objects made from a template and takes them back, up to a fixed number. Objects return
 * through the callback set at creation, which moves them from the in-use list to the free list.
 * When all are in use, the pool either recycles the oldest one or returns null, as whenFull says.
 */
#include "mining/pools/ObjectPool.h"

#include <algorithm>

#include "mining/pools/PoolObject.h"

namespace Brannok {

// A negative maximum becomes 0, since the casts below would turn it into a huge size.
ObjectPool::ObjectPool(PoolName poolName, Template objectTemplate, int maxCount, PoolReuse whenFull)
    : _poolName(poolName), _objectTemplate(std::move(objectTemplate)), _maxCount(std::max(0, maxCount)),
      _whenFull(whenFull) {
    _allObjects.reserve(static_cast<std::size_t>(_maxCount));
    _inUse.reserve(static_cast<std::size_t>(_maxCount));
    _globalAllObjects.reserve(static_cast<std::size_t>(_maxCount));
}

ObjectPool::~ObjectPool() {
    for (auto& [object, lifetime] : _globalAllObjects) {
        if (!lifetime.expired()) {
            object->SetMoveToPool({});
        }
    }
}

PoolObject* ObjectPool::Take(Engine::Node& parent, bool active) {
    if (!_allObjects.empty()) {
        return TakeFree(active);
    }
    if (CreatedCount() < _maxCount) {
        auto created = _objectTemplate();
        PoolObject* object = created.get();
        parent.AddChild(std::move(created));
        object->SetMoveToPool([this](PoolObject& back) { OnMoveToPool(back); });
        _globalAllObjects.emplace_back(object, object->Lifetime());
        _inUse.push_back(object);
        return object;
    }
    if (_whenFull == PoolReuse::ReuseOldest && !_inUse.empty()) {
        // Deactivate has to bring the object back through OnMoveToPool before it returns, because
        // TakeFree reads the front of the free list without a check.
        _inUse.front()->Deactivate();
        return TakeFree(active);
    }
    return nullptr;
}

PoolObject* ObjectPool::TakeFree(bool active) {
    PoolObject* object = _allObjects.front();
    _allObjects.erase(_allObjects.begin());
    object->SetInPool(false);
    object->SetActive(active);
    _inUse.push_back(object);
    return object;
}

void ObjectPool::OnMoveToPool(PoolObject& object) {
    // A second return would list the object twice, and two callers could then be handed the same
    // one.
    if (object.InPool()) {
        return;
    }
    object.SetInPool(true);
    std::erase(_inUse, &object);
    _allObjects.push_back(&object);
}

void ObjectPool::ResetAllObjects(Engine::Node& home) {
    // Each Deactivate must shrink the list through OnMoveToPool, which is what ends the loop; a
    // range loop would break as elements are erased.
    while (!_inUse.empty()) {
        _inUse.front()->Deactivate();
    }
    for (auto& [object, lifetime] : _globalAllObjects) {
        if (object->Parent() != &home && !lifetime.expired()) {
            if (Engine::Node* parent = object->Parent()) {
                home.AddChild(parent->RemoveChild(*object));
            }
        }
    }
}

} // namespace Brannok
