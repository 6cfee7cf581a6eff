#pragma once

#include <functional>
#include <string>

#include "mining/pools/PoolObject.h"
#include "platform/engine/Math.h"

namespace Engine {
class Image;
class Random;
} // namespace Engine

namespace Tween {
class AnimationCurve;
}

namespace Brannok {
class GameManager;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

// Base of the pooled items that fly to a counter (break cubes, item icons, money gems). An item plays one
// flight at a time on its own clock, so a flight costs no tween or allocation; when it ends the item hides
// (back into its pool) and runs the callback its caller gave. Cubes and icons burst out of their start
// a little way first, then fly to the target while shrinking; the gem overrides the whole flight.
class FlyingItemBase : public PoolObject {
public:
    // Milliseconds of the vibration an item's landing gives.
    static constexpr int LANDING_VIBRATION = 20;

    // Builds the item with one picture filling it.
    explicit FlyingItemBase(std::string name);

    // First use: keeps the game and the interface whose settings, sounds and counters the item uses.
    virtual void Init(GameManager& gameManager, UIManager& uiManager);
    // True once Init ran.
    bool IsInitialized() const { return _gameManager != nullptr; }
    // Ends the flight: deactivates the item (back into its pool) and runs the stored callback.
    virtual void Hide();
    // Moves the item under another parent (a flying-items layer, a panel) when it is not there yet.
    void SetParent(Engine::Node& parent);

    // Advances the flight and hides the item at its end.
    void Update(float dt) override;
    // Seconds of the flight being played (0 while idle).
    float FlightDuration() const { return _duration; }
    // The item's picture.
    Engine::Image& Picture() const { return *_picture; }

protected:
    // Starts a flight of `duration` seconds from a canvas point; `finished` runs after the item hid.
    void StartFlight(Engine::Vec2 start, float duration, std::function<void()> finished);
    // Starts the burst and flight of cubes and icons: from start to a burst point, growing to burstScale,
    // then to the end easing by `curve` while shrinking to nothing easing by `shrinkCurve`, with the
    // burst and flight times of the motion set in use.
    void StartBurstFlight(Engine::Vec2 start, Engine::Vec2 burst, Engine::Vec2 end, float burstScale,
                          const Tween::AnimationCurve& curve, const Tween::AnimationCurve& shrinkCurve,
                          std::function<void()> finished);
    // Shows the flight `elapsed` seconds in (the burst flight unless overridden).
    virtual void Animate(float elapsed);
    // Plays the landing of a cube or icon: a 20 ms vibration and a random boule, each when its setting is on.
    void PlayLanding();
    // A canvas point in the item's parent's space.
    Engine::Vec2 ToLocal(Engine::Vec2 canvasPoint) const;
    // Where a burst goes from its start: a random point inside the unit ball times 75, its length clamped
    // to 50-75, seen from the front.
    static Engine::Vec2 BurstOffset(Engine::Random& random);
    // The eased progress of a designer curve read over its own time span at a linear progress 0..1.
    static float EaseBy(const Tween::AnimationCurve& curve, float progress);

    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    std::function<void()> _onAnimationFinished;

private:
    Engine::Image* _picture = nullptr;
    float _elapsed = 0;
    float _duration = 0;
    bool _flying = false;
    // The burst flight being played.
    Engine::Vec2 _start, _burst, _end;
    float _burstScale = 1;
    float _burstTime = 0;
    float _burstScaleTime = 0;
    float _flightTime = 0;
    const Tween::AnimationCurve* _curve = nullptr;
    const Tween::AnimationCurve* _shrinkCurve = nullptr;
};

} // namespace Brannok::UI
