/*
 * Plays the result of a connection as a coroutine of tweens over the upgrade panel. Bind stores
 * the panel's level roller and the two nodes whose positions are used; Show sets the pictures and
 * hands Sequence to the base class's Play. Sequence starts tweens and then waits fixed times, so
 * each wait has to match the length of the tweens before it. The outcome arrives as arguments and
 * only picks the branch; the roller is told to move once the matching picture effect is over.
 */
#include "ui/runes/UpgradeRuneAnimation.h"

#include "platform/engine/Image.h"
#include "platform/tween/Tween.h"
#include "ui/MotionSettings.h"
#include "ui/runes/UIRuneArt.h"
#include "ui/runes/UIRuneLevelRoller.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 CURRENT_RUNE_SIZE{170, 170};
constexpr Engine::Vec2 ADDITIONAL_RUNE_SIZE{110, 110};

} // namespace

UpgradeRuneAnimation::UpgradeRuneAnimation(Device::DeviceServices* device) : UIAnimationPanel(NAME, device) {
    _slicedRune = &Add<Engine::Node>("SlicedRune");
    _slicedRune->Size = CURRENT_RUNE_SIZE;
    // Both halves are children of this node, so fading its one canvas group fades them together.
    _slicedRune->AddCanvasGroup();
    for (int i = 0; i < 2; ++i) {
        _slicedParts[i] = &_slicedRune->Add<Engine::Image>(i == 0 ? "LeftPart" : "RightPart");
        _slicedParts[i]->SetSprite(UIRuneArt::BrokenRuneHalf(i == 0));
        _slicedParts[i]->Size = CURRENT_RUNE_SIZE;
    }
    _currentRune = &Add<Engine::Image>("CurrentRune");
    _additionalRune = &Add<Engine::Image>("AdditionalRune");
}

void UpgradeRuneAnimation::Bind(UIRuneLevelRoller& roller, Engine::Node& currentRune,
                                Engine::Node& additionalRune) {
    _roller = &roller;
    _currentRuneTr = &currentRune;
    _additionalRuneTr = &additionalRune;
}

void UpgradeRuneAnimation::Show(Engine::SpritePtr runeIcon, Engine::SpritePtr additionalIcon,
                                int currentRuneLevel, ItemType itemType, bool isBroken,
                                std::function<void()> onComplete) {
    _currentRune->SetSprite(std::move(runeIcon));
    _additionalRune->SetSprite(std::move(additionalIcon));
    Play(Sequence(currentRuneLevel, itemType, isBroken), std::move(onComplete));
}

// Undoes what an earlier run left behind: halves apart, turned and faded out, the rune possibly
// hidden, the chosen item enlarged on top of it. Positions are read from the panel on each run,
// with fixed points 100 above and below the centre when Bind was not called.
void UpgradeRuneAnimation::Reset() {
    // The animation covers the whole canvas with its centre at the canvas centre, so canvas points are
    // its anchored positions.
    const Engine::Vec2 current =
        _currentRuneTr != nullptr ? _currentRuneTr->WorldPivot() : Engine::Vec2{0, 100};
    const Engine::Vec2 additional =
        _additionalRuneTr != nullptr ? _additionalRuneTr->WorldPivot() : Engine::Vec2{0, -100};
    _slicedRune->SetActive(false);
    _slicedRune->AddCanvasGroup().SetAlpha(1);
    _slicedRune->AnchoredPosition = current;
    for (Engine::Image* part : _slicedParts) {
        part->AnchoredPosition = {0, 0};
        part->Rotation = 0;
    }
    _currentRune->SetActive(true);
    _currentRune->Size = CURRENT_RUNE_SIZE;
    _currentRune->AnchoredPosition = current;
    _currentRune->Scale = {1, 1};
    _additionalRune->SetActive(true);
    _additionalRune->Size = ADDITIONAL_RUNE_SIZE;
    _additionalRune->AnchoredPosition = additional;
    _additionalRune->Scale = {1, 1};
}

Engine::Task UpgradeRuneAnimation::Sequence(int currentRuneLevel, ItemType itemType, bool isBroken) {
    const bool hammer = itemType == ItemType::Hammer;
    // 1. The chosen item trembles.
    Reset();
    Vibrate(35);
    Tween::Scale(*_additionalRune, 1.1f, _runeShakeTime / 3)->SetEase(Tween::Ease::OutQuad)->SetLink(*this);
    Tween::ShakePosition(*_additionalRune, _runeShakeTime, MotionSettings::ShakeStrength(12),
                         _runeShakeVibrato / 2)
        ->SetLink(*this);
    // Lasts as long as the shake, so the flight does not start while the shake is still moving the
    // same picture.
    co_await Engine::Wait(_runeShakeTime);
    // 2. It flies onto the rune.
    Tween::AnchorMove(*_additionalRune, _currentRune->AnchoredPosition, _animationTime)
        ->SetEase(Tween::Ease::InOutSine)
        ->SetLink(*this);
    Tween::Scale(*_additionalRune, 1.35f, _animationTime)->SetEase(Tween::Ease::OutQuad)->SetLink(*this);
    co_await Engine::Wait(_animationTime);
    // 3. The verdict.
    _additionalRune->SetActive(false);
    if (isBroken) {
        // A hammer that breaks the rune destroys it at whatever level; a rune does so only at
        // level 1. With a rune at level 3 this is false, so the picture stays visible as the
        // halves part.
        const bool destroyed = hammer || currentRuneLevel < 2;
        Vibrate(100);
        _slicedRune->SetActive(true);
        Tween::AnchorMove(*_slicedParts[0], {-40, -16}, 0.5f)->SetEase(Tween::Ease::OutQuad)->SetLink(*this);
        Tween::Rotate(*_slicedParts[0], 16, 0.5f)->SetLink(*this);
        Tween::AnchorMove(*_slicedParts[1], {40, -24}, 0.5f)->SetEase(Tween::Ease::OutQuad)->SetLink(*this);
        Tween::Rotate(*_slicedParts[1], -20, 0.5f)->SetLink(*this);
        _currentRune->SetActive(!destroyed);
        co_await Engine::Wait(0.5f);
        Tween::Fade(*_slicedRune, 0, 0.6f)->SetLink(*this);
        co_await Engine::Wait(0.6f);
        // The level moves after the halves have faded, 0.5 + 0.6 = 1.1 s into this branch. Without
        // Bind there is no roller and only the pictures play.
        if (_roller != nullptr) {
            if (hammer) {
                _roller->ZeroLevel();
            } else {
                _roller->PreviousLevel();
            }
        }
        // A level 1 rune is held for 0.4 + 0.45 = 0.85 s before the end, a higher one for 0.45 s.
        if (currentRuneLevel < 2) {
            co_await Engine::Wait(0.4f);
        }
        co_await Engine::Wait(0.45f);
    } else {
        Vibrate(45);
        Tween::Scale(*_currentRune, 1.1f, _runeShakeTime / 3)->SetEase(Tween::Ease::OutQuad)->SetLink(*this);
        Tween::ShakePosition(*_currentRune, _runeShakeTime, MotionSettings::ShakeStrength(10),
                             _runeShakeVibrato)
            ->SetLink(*this);
        co_await Engine::Wait(_runeShakeTime);
        // A hammer that breaks nothing leaves the level as it was; only a rune raises it.
        if (_roller != nullptr && !hammer) {
            _roller->NextLevel();
        }
        co_await Engine::Wait(0.45f);
    }
    // 4. Done.
    Finish();
}

} // namespace Brannok::UI
