/*
 * Makes deactivation the way back into the pool, guarded so a queued object is not queued twice.
 */
#include "mining/pools/PoolObject.h"

#include <utility>

namespace Brannok {

PoolObject::PoolObject(std::string name) : Engine::Node(std::move(name)) {}

void PoolObject::Deactivate() {
    if (_inPool) {
        return;
    }
    SetActive(false);
    if (_onMoveToPool) {
        _onMoveToPool(*this);
    }
}

} // namespace Brannok
