/*
 * Turns requests for sounds, effects, flights and shakes into objects taken from named pools or
 * into tweens on existing nodes. Init stores the game and its feedback data and then builds a pool
 * for each table entry; the effects made there keep a reference back to this object and to their
 * own look in that data. Flights share one path that takes an item, initialises it if needed,
 * parents it and starts it. Shakes go through tween handles, one for the screen and one for the
 * blocks, while other callers pass their own.
 */
#include "ui/effects/UIFeedback.h"

#include <memory>
#include <utility>

#include "content/FeedbackData.h"
#include "content/GameContent.h"
#include "core/GameManager.h"
#include "core/helpers/AudioShot.h"
#include "mining/pools/ObjectPoolManager.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "ui/MotionSettings.h"
#include "ui/UIManager.h"
#include "ui/cave/UICaveScreen.h"
#include "ui/effects/CriticalDamageVFX.h"
#include "ui/effects/DynamiteVFX.h"
#include "ui/effects/ImpulseVFX.h"
#include "ui/effects/TreasuryRuneVFX.h"
#include "ui/widgets/CubeParticle.h"
#include "ui/widgets/RedGemParticle.h"
#include "ui/widgets/SpriteFlyingItem.h"

namespace Brannok::UI {

namespace {

// The motion used before the content is known (the designed defaults).
const FeedbackMotion DEFAULT_MOTION;

} // namespace

UIFeedback::UIFeedback(UIManager& uiManager, ObjectPoolManager& pools)
    : _uiManager(uiManager), _pools(pools) {}

// The data pointer has to be set before the loop, because the effect factories read their looks
// through it when a pool creates an object.
void UIFeedback::Init(GameManager& gameManager) {
    _gameManager = &gameManager;
    _data = &gameManager.Content().Feedback();
    for (const FeedbackData::Pool& entry : _data->Pools) {
        AddPool(entry);
    }
}

void UIFeedback::AddPool(const FeedbackData::Pool& entry) {
    // Each case only stores a recipe; the pool decides when to run it. The recipes that capture
    // this need the feedback object to outlive the pools' use of them.
    ObjectPool::Template make;
    switch (entry.Name) {
    case PoolName::AudioShot:
        make = [this] { return std::make_unique<AudioShot>(_uiManager.GetAudio()); };
        break;
    case PoolName::BreakBlockCube:
        make = [] { return std::make_unique<CubeParticle>(); };
        break;
    case PoolName::SpriteFlyingItem:
        make = [] { return std::make_unique<SpriteFlyingItem>(); };
        break;
    case PoolName::RedGemParticle:
        make = [] { return std::make_unique<RedGemParticle>(); };
        break;
    case PoolName::CriticalDamageVFX:
        make = [this] { return std::make_unique<CriticalDamageVFX>(*this, _data->CriticalDamage); };
        break;
    case PoolName::ImpulseVFX:
        make = [this] { return std::make_unique<ImpulseVFX>(*this, _data->Impulse); };
        break;
    case PoolName::TreasuryRuneVFX:
        make = [this] { return std::make_unique<TreasuryRuneVFX>(*this, _data->TreasuryRune); };
        break;
    case PoolName::DynamiteVFX:
        make = [this] { return std::make_unique<DynamiteVFX>(*this, _data->Dynamite); };
        break;
    case PoolName::Gift:
        // Returns before the pool is registered, so an entry of this name in the table leaves only
        // a warning in the log.
        Engine::Log::Warning("The Gift pool is not used: gifts are opened by the gift panel");
        return;
    }
    _pools.AddPool(std::make_unique<ObjectPool>(entry.Name, std::move(make), entry.MaxCount, entry.WhenFull));
}

bool UIFeedback::PlaySound(const std::string& clip) {
    if (clip.empty()) {
        return false;
    }
    // The shot is taken as active before it is given its clip. A null shot means no player was
    // available, and the result is then false without trying the clip.
    auto* shot = _pools.GetObjectAs<AudioShot>(PoolName::AudioShot, true);
    return shot != nullptr && shot->Play(clip);
}

void UIFeedback::Vibrate(int milliseconds) {
    // The order matters: the game state may be read only once the game is known and has one. The
    // current panel is checked last, since it is the node that will be shaken.
    if (_gameManager == nullptr || !_gameManager->HasGameState() ||
        !_gameManager->GameState().VibrationIsOn || _uiManager.CurrentPanel() == nullptr) {
        return;
    }
    // A copy, so that only this shake gets the requested length while strength and vibrato stay as
    // the motion set has them. A request of 250 ms gives 0.25 s, and 0 ms gives a zero duration.
    FeedbackMotion::Shake shake = Motion().VibrationShake;
    shake.Duration = static_cast<float>(milliseconds) / 1000.0f;
    ShakePosition(_screenShake, *_uiManager.CurrentPanel(), shake);
}

bool UIFeedback::PlayEffect(PoolName effect) {
    return _pools.GetObject(effect, true) != nullptr;
}

template <class T> T* UIFeedback::TakeFlyingItem(PoolName pool) {
    // Flying items are initialised with the game, so none is taken before Init has supplied it.
    if (_gameManager == nullptr) {
        return nullptr;
    }
    auto* item = _pools.GetObjectAs<T>(pool, true);
    // Pooled items come back for later flights, so one that is already initialised is not set up a
    // second time.
    if (item != nullptr && !item->IsInitialized()) {
        item->Init(*_gameManager, _uiManager);
    }
    return item;
}

bool UIFeedback::FlyCube(Engine::Color color, Engine::Vec2 from, Engine::Vec2 to, Engine::Node& parent,
                         std::function<void()> landed) {
    auto* cube = TakeFlyingItem<CubeParticle>(PoolName::BreakBlockCube);
    // When no cube is free, the landed callback is dropped without being run. A caller that counts
    // on it has to check the result.
    if (cube == nullptr) {
        return false;
    }
    // The parent is set before the flight starts, so the animation begins with the cube already in
    // its place in the tree.
    cube->SetParent(parent);
    cube->PlayAnimation(color, from, to, std::move(landed));
    return true;
}

bool UIFeedback::FlyItem(Engine::SpritePtr sprite, Engine::Vec2 from, Engine::Vec2 to, int layer,
                         std::function<void()> landed) {
    auto* item = TakeFlyingItem<SpriteFlyingItem>(PoolName::SpriteFlyingItem);
    if (item == nullptr) {
        return false;
    }
    item->SetParent(_uiManager.GetFlyingItemsParent(layer));
    item->PlayAnimation(std::move(sprite), from, to, std::move(landed));
    return true;
}

bool UIFeedback::FlyGem(Engine::Vec2 from, Engine::Vec2 to, int amount, int layer,
                        std::function<void()> landed) {
    auto* gem = TakeFlyingItem<RedGemParticle>(PoolName::RedGemParticle);
    if (gem == nullptr) {
        return false;
    }
    // The layer picks the parent node the gem flies under, and the amount travels with the gem to
    // its landing.
    gem->SetParent(_uiManager.GetFlyingItemsParent(layer));
    gem->PlayAnimation(from, to, amount, std::move(landed));
    return true;
}

void UIFeedback::ShakeScale(Tween::TweenHandle& running, Engine::Node& node,
                            const FeedbackMotion::Shake& shake, float randomness,
                            Tween::ShakeRandomness mode) {
    // The old shake is finished even when the new one turns out not to play, so a call with a zero
    // shake simply ends the running one.
    if (running) {
        running->Complete();
        running.reset();
    }
    if (shake.Plays()) {
        running =
            Tween::ShakeScale(node, shake.Duration, shake.Strength, shake.Vibrato, randomness, true, mode);
    }
}

void UIFeedback::ShakePosition(Tween::TweenHandle& running, Engine::Node& node,
                               const FeedbackMotion::Shake& shake) {
    // A shake swings around where the node is when it starts: the one still running is first finished,
    // which puts the node back at its rest, so shakes in a row never leave it shifted.
    if (running) {
        running->Complete();
        running.reset();
    }
    if (shake.Plays()) {
        running = Tween::ShakePosition(node, shake.Duration, shake.Strength, shake.Vibrato);
    }
}

void UIFeedback::ShakeBlocks(const FeedbackMotion::Shake& shake) {
    // Without a cave screen there are no blocks to move, and the request is ignored.
    if (auto* screen = _uiManager.ScreenAs<UICaveScreen>(NavigationButtonType::Cave)) {
        ShakePosition(_blocksShake, screen->BlocksParent(), shake);
    }
}

const FeedbackMotion& UIFeedback::Motion() const {
    if (_data == nullptr) {
        return DEFAULT_MOTION;
    }
    // The comfort setting is read on every call, so a change applies to the next flight or shake
    // without another Init.
    return MotionSettings::Reduced() ? _data->ReducedMotion : _data->Motion;
}

bool UIFeedback::LowQuality() const {
    // Before Init or without a game state the answer is false, which gives effects their full
    // quality.
    return _gameManager != nullptr && _gameManager->HasGameState() &&
           _gameManager->GameState().GraphicsQuality == GraphicsQuality::Low;
}

Engine::Vec2 UIFeedback::BlockCentre() const {
    // Uses the pivot of the same node that ShakeBlocks moves, so a position read during a shake
    // can include its offset.
    if (auto* screen = _uiManager.ScreenAs<UICaveScreen>(NavigationButtonType::Cave)) {
        return screen->BlocksParent().WorldPivot();
    }
    return {0, 0};
}

} // namespace Brannok::UI
