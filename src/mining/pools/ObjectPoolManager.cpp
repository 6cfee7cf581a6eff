/*
 * Keeps the pools in a list and finds one by a linear search on its name, which AddPool keeps
 * unique. Requests and resets go to the pool found, with this node passed as the parent or home of
 * its objects.
 */
#include "mining/pools/ObjectPoolManager.h"

#include <utility>

#include "mining/pools/PoolObject.h"

namespace Brannok {

ObjectPoolManager::ObjectPoolManager() : Engine::Node(NAME) {
    StretchToParent();
}

void ObjectPoolManager::AddPool(std::unique_ptr<ObjectPool> pool) {
    for (auto& existing : _allObjectPools) {
        if (existing->GetPoolName() == pool->GetPoolName()) {
            // Must come before the assignment, which destroys the old pool and with it the record
            // of which objects are in use.
            existing->ResetAllObjects(*this);
            existing = std::move(pool);
            return;
        }
    }
    _allObjectPools.push_back(std::move(pool));
}

ObjectPool* ObjectPoolManager::FindPool(PoolName poolName) const {
    for (const auto& pool : _allObjectPools) {
        if (pool->GetPoolName() == poolName) {
            return pool.get();
        }
    }
    return nullptr;
}

PoolObject* ObjectPoolManager::GetObject(PoolName poolName, bool active) {
    ObjectPool* pool = FindPool(poolName);
    return pool != nullptr ? pool->Take(*this, active) : nullptr;
}

void ObjectPoolManager::ResetAllObjects() {
    for (const auto& pool : _allObjectPools) {
        pool->ResetAllObjects(*this);
    }
}

void ObjectPoolManager::ResetAllObjects(PoolName poolName) {
    if (ObjectPool* pool = FindPool(poolName)) {
        pool->ResetAllObjects(*this);
    }
}

} // namespace Brannok
