#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"

namespace Brannok {

// Base of the managers that exist once for the whole run (server time, backend, game services, the
// anti-cheat guard, ...). T derives from both Engine::Node and Singleton<T>. The first object of a type
// that runs its creation handler (Awake) is registered; a later one destroys itself.
template <class T> class Singleton {
public:
    // The registered instance; when none is registered, the first T found in the current runtime's tree
    // is registered and returned; null when there is none.
    static T* Instance() {
        if (_instance == nullptr) {
            if (Engine::Runtime* runtime = Engine::Runtime::Current()) {
                _instance = FindIn(runtime->Root());
                _registered = _instance;
            }
        }
        return _instance;
    }

    // Creation handler: registers this object, or destroys it when another is already registered.
    // Subclasses that override it call the base first.
    virtual void Awake() {
        T* self = static_cast<T*>(this);
        if (_instance != nullptr && _instance != self) {
            static_cast<Engine::Node*>(self)->Destroy();
            return;
        }
        _instance = self;
        _registered = this;
    }

protected:
    Singleton() = default;
    // Unregisters the object when it is the registered instance.
    virtual ~Singleton() {
        if (_registered == this) {
            _instance = nullptr;
            _registered = nullptr;
        }
    }

private:
    static T* FindIn(const Engine::Node& node) {
        for (const auto& child : node.Children()) {
            if (auto* found = dynamic_cast<T*>(child.get()); found != nullptr && !found->IsDestroyed()) {
                return found;
            }
            if (T* found = FindIn(*child)) {
                return found;
            }
        }
        return nullptr;
    }

    static inline T* _instance = nullptr;
    // The same object seen as this base, so the destructor can compare without a downcast.
    static inline Singleton* _registered = nullptr;
};

} // namespace Brannok
