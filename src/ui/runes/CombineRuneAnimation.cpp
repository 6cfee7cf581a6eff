/*
 * Plays the merging of two runes as a timed coroutine. SetRuneSlots supplies the starting places,
 * Show gives both pictures the same sprite and hands Sequence to the base class's Play. Sequence
 * starts tweens that run by themselves and waits out their length before the next step, so tween
 * times and waits must be changed together. A full run takes 0.1 + 0.48 + 0.4 + 0.8 = 1.78 s.
 */
#include "ui/runes/CombineRuneAnimation.h"

#include "platform/engine/Image.h"
#include "platform/tween/Tween.h"
#include "ui/MotionSettings.h"
#include "ui/UIManager.h"
#include "ui/navigation/UINavigationPanel.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 ICON_SIZE{120, 120};

} // namespace

CombineRuneAnimation::CombineRuneAnimation() : UIAnimationPanel(NAME) {
    for (int i = 0; i < 2; ++i) {
        _icons[i] = &Add<Engine::Image>("Rune" + std::to_string(i));
        _icons[i]->Size = ICON_SIZE;
    }
}

void CombineRuneAnimation::SetRuneSlots(std::vector<Engine::Node*> runeSlots) {
    _runeSlots = std::move(runeSlots);
}

void CombineRuneAnimation::Show(Engine::SpritePtr icon, std::function<void()> onCompleted) {
    for (Engine::Image* image : _icons) {
        image->SetSprite(icon);
    }
    Play(Sequence(), std::move(onCompleted));
}

Engine::Task CombineRuneAnimation::Sequence() {
    // The new rune shows in both slots (the animation covers the canvas, so canvas points are anchored
    // positions).
    for (std::size_t i = 0; i < 2; ++i) {
        Engine::Image& icon = *_icons[i];
        icon.SetActive(true);
        // The last run left one picture hidden and the other scaled to 0, so both are restored
        // here.
        icon.Scale = {1, 1};
        // Places are read at each run, so moved slots are followed; a picture without a slot
        // starts at the centre.
        icon.AnchoredPosition = i < _runeSlots.size() ? _runeSlots[i]->WorldPivot() : Engine::Vec2{0, 0};
    }
    co_await Engine::Wait(0.1f);
    // They slide together.
    for (Engine::Image* icon : _icons) {
        // Only x is animated, so the pictures meet exactly only when their slots share one height.
        Tween::AnchorMoveX(*icon, 0, 0.6f * _animationTime)->SetEase(Tween::Ease::InOutSine)->SetLink(*this);
    }
    co_await Engine::Wait(0.6f * _animationTime);
    // They merge.
    Tween::ShakePosition(*_icons[1], 0.4f, MotionSettings::ShakeStrength(20), 8)->SetLink(*this);
    // Both pictures now lie on the same spot; hiding one leaves a single rune to shake and fly
    // off.
    _icons[0]->SetActive(false);
    co_await Engine::Wait(0.4f);
    // The rune goes into the inventory.
    const Engine::Vec2 target = _uiManager != nullptr
                                    ? _uiManager->NavigationPanel().InventoryIcon().WorldPivot()
                                    : Engine::Vec2{0, -600};
    Tween::AnchorMove(*_icons[1], target, _animationTime)->SetEase(Tween::Ease::InOutSine)->SetLink(*this);
    Tween::Scale(*_icons[1], 0, _animationTime)->SetEase(Tween::Ease::InQuad)->SetLink(*this);
    co_await Engine::Wait(_animationTime);
    Finish();
}

} // namespace Brannok::UI
