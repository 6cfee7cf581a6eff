#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tweener.h"

namespace Engine {
class Node;
class Runtime;
} // namespace Engine

namespace Tween {

// Plays the top-level tweens of one runtime. Each runtime gets its own manager on first use, stepped by
// the runtime's late update and told when nodes die; without any runtime a detached manager is used,
// which tests step by hand. Tweens added during a step first move on the next step.
class TweenManager {
public:
    // A manager not hooked to any runtime; its shakes draw from a source seeded with 1.
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the current runtime, or the detached manager when no runtime exists.
    static TweenManager& Current();
    // The manager of a runtime, created and hooked to its frame and node events on first use.
    static TweenManager& For(Engine::Runtime& runtime);

    // Starts playing a tween (factories call this); returns the same handle.
    template <class T> std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
        _tweens.push_back(tween);
        return tween;
    }
    // Moves every playing tween by dt of game time (tweens set to ignore the time scale get the same).
    void Step(float dt) { Step(dt, dt); }
    // Moves tweens by dt of game time, or by unscaledDt for tweens that ignore the time scale.
    void Step(float dt, float unscaledDt);
    // Kills (without completing) every tween that depends on the node.
    void KillLinkedTo(const Engine::Node* node);
    // Kills every tween, completing them first when complete is true.
    void KillAll(bool complete = false);
    // Number of top-level tweens still active.
    int ActiveCount() const;
    // The random source shakes draw their swings from, so runs repeat under a seed.
    Engine::Random& GetRandom() { return _random; }

private:
    std::vector<TweenHandle> _tweens;
    Engine::Random _random{1};
    Engine::Subscription _lateUpdate;
    Engine::Subscription _nodeDestroyed;
};

} // namespace Tween
