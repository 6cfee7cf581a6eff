#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/engine/Runtime.h"

namespace Tween {

namespace {

// A manager kept for a runtime. The runtime's late-update event owns a token through the manager's
// subscription; when the runtime (and so its event) is gone the token expires and the manager is
// dropped, even if a new runtime later takes the same address.
struct Binding {
    Engine::Runtime* runtime;
    std::weak_ptr<void> alive;
    std::unique_ptr<TweenManager> manager;
};

std::vector<Binding>& Bindings() {
    static std::vector<Binding> bindings;
    return bindings;
}

} // namespace

TweenManager& TweenManager::Current() {
    if (Engine::Runtime* runtime = Engine::Runtime::Current()) {
        return For(*runtime);
    }
    static TweenManager detached;
    return detached;
}

TweenManager& TweenManager::For(Engine::Runtime& runtime) {
    auto& bindings = Bindings();
    std::erase_if(bindings, [](const Binding& b) { return b.alive.expired(); });
    for (const Binding& binding : bindings) {
        if (binding.runtime == &runtime) {
            return *binding.manager;
        }
    }
    auto manager = std::make_unique<TweenManager>();
    auto token = std::make_shared<char>(0);
    TweenManager* self = manager.get();
    manager->_lateUpdate = runtime.onLateUpdate.Subscribe(
        [self, &runtime, token](float dt) { self->Step(dt, runtime.UnscaledDeltaTime()); });
    manager->_nodeDestroyed =
        runtime.onNodeDestroyed.Subscribe([self](Engine::Node* node) { self->KillLinkedTo(node); });
    bindings.push_back({&runtime, token, std::move(manager)});
    return *self;
}

void TweenManager::Step(float dt, float unscaledDt) {
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Raw pointer: the vector may grow while a callback adds tweens, but nothing is removed here.
        Tweener* tween = _tweens[i].get();
        if (tween->IsPlaying() && !tween->IsNested()) {
            tween->Advance(tween->IgnoresTimeScale() ? unscaledDt : dt);
        }
    }
    std::erase_if(_tweens, [](const TweenHandle& t) { return !t->IsActive() || t->IsNested(); });
}

void TweenManager::KillLinkedTo(const Engine::Node* node) {
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        Tweener* tween = _tweens[i].get();
        if (tween->IsActive() && !tween->IsNested() && tween->DependsOn(node)) {
            tween->Kill();
        }
    }
}

void TweenManager::KillAll(bool complete) {
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        Tweener* tween = _tweens[i].get();
        if (!tween->IsNested()) {
            tween->Kill(complete);
        }
    }
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [](const TweenHandle& t) {
        return t->IsActive() && !t->IsNested();
    }));
}

} // namespace Tween
