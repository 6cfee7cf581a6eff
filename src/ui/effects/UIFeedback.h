#pragma once

#include <functional>
#include <string>

#include "content/FeedbackData.h"
#include "mining/pools/PoolName.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/Sprite.h"
#include "platform/tween/ShakeTweener.h"
#include "platform/tween/Tweener.h"

namespace Engine {
class Node;
} // namespace Engine

namespace Brannok {
class GameManager;
class ObjectPoolManager;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

// The game feel of the interface in one place: sounds through the sound pool, effects, flying cubes, item
// icons and money gems through their named pools, the shakes, and the screen shake that stands in for
// vibration. It plays from the motion set in use (the usual one, or the reduced-motion one behind one
// switch) and makes effects lighter at low graphics quality. Callers decide when (settings, screen shown);
// everything here only plays, and skips quietly when a pool has nothing free.
class UIFeedback {
public:
    // Works over the interface and its pool manager (both must outlive it).
    UIFeedback(UIManager& uiManager, ObjectPoolManager& pools);

    // Fills the named pools from the content's pool table, with the game whose settings, sounds and
    // counters the pooled objects use.
    void Init(GameManager& gameManager);

    // Adds (or replaces) the named pool of a pool table entry, made of the game's objects of that name.
    void AddPool(const FeedbackData::Pool& entry);
    // Plays a clip through a pooled sound player; false when the clip is empty, the sound pool is busy or
    // the clip was not heard. Callers check the sound setting.
    bool PlaySound(const std::string& clip);
    // Stands in for a vibration of the milliseconds when vibration is on: a short shake of the shown screen.
    void Vibrate(int milliseconds);
    // Takes an effect from its pool (it plays by itself at the block); false when none was free.
    bool PlayEffect(PoolName effect);
    // Flies a break cube of the colour from one canvas point to another under the parent; landed (may be
    // empty) runs on arrival. False (nothing flies) when the cube pool has nothing free.
    bool FlyCube(Engine::Color color, Engine::Vec2 from, Engine::Vec2 to, Engine::Node& parent,
                 std::function<void()> landed);
    // Flies an item icon on a flying-items layer the same way.
    bool FlyItem(Engine::SpritePtr sprite, Engine::Vec2 from, Engine::Vec2 to, int layer,
                 std::function<void()> landed);
    // Flies a money gem carrying the amount on a flying-items layer; its landing shows the amount over the
    // money counter.
    bool FlyGem(Engine::Vec2 from, Engine::Vec2 to, int amount, int layer, std::function<void()> landed);

    // Restarts a shake of the node's scale as `shake` describes it, finishing the one still running first;
    // none when its strength or duration is zero.
    void ShakeScale(Tween::TweenHandle& running, Engine::Node& node, const FeedbackMotion::Shake& shake,
                    float randomness = 90, Tween::ShakeRandomness mode = Tween::ShakeRandomness::Full);
    // The same for the node's position.
    void ShakePosition(Tween::TweenHandle& running, Engine::Node& node, const FeedbackMotion::Shake& shake);
    // Shakes the block objects (impulse, critical hit, dynamite).
    void ShakeBlocks(const FeedbackMotion::Shake& shake);

    // The flight times and shakes in use: the reduced-motion set while the player's comfort setting asks
    // for it, the usual one otherwise.
    const FeedbackMotion& Motion() const;
    // True at low graphics quality, when effects throw fewer sparks and drop layers.
    bool LowQuality() const;
    // The content's feedback numbers; null before Init.
    const FeedbackData* Data() const { return _data; }
    // The centre of the block being mined, in canvas space (the canvas centre without a cave screen).
    Engine::Vec2 BlockCentre() const;
    // The pool manager.
    ObjectPoolManager& Pools() const { return _pools; }
    // The random source of everything that is only looked at or heard (where a strike lands, how an item
    // flies, which landing sound plays), apart from the game's draws, so no setting or effect changes a drop.
    static Engine::Random& EffectRandom() { return Engine::Random::Looks(); }

private:
    // A flying item of the pool, initialised on its first use; null when none is free (or before Init).
    template <class T> T* TakeFlyingItem(PoolName pool);

    UIManager& _uiManager;
    ObjectPoolManager& _pools;
    GameManager* _gameManager = nullptr;
    const FeedbackData* _data = nullptr;
    Tween::TweenHandle _screenShake;
    Tween::TweenHandle _blocksShake;
};

} // namespace Brannok::UI
