/*
 * Presents the placing of a rune, with the outcome passed in by the caller. Show sets the picture
 * and starts Sequence, which first calls Reset, so a run doesn't depend on how the last one ended.
 * The steps share the same nodes and are held together only by timing: tweens run on their own
 * while the coroutine waits, sometimes for less than their full length so that steps overlap. Both
 * endings last 0.7 s after the verdict, which makes about 3.4 s in total.
 */
#include "ui/runes/PlaceRuneAnimation.h"

#include "platform/engine/Image.h"
#include "platform/tween/Tween.h"
#include "ui/MotionSettings.h"
#include "ui/art/UIArt.h"
#include "ui/runes/UIRuneArt.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 MAIN_RUNE_SIZE{260, 260};
constexpr Engine::Vec2 FINAL_RUNE_SIZE{76, 76};
constexpr Engine::Vec2 RUNE_POSITION{0, 60};

} // namespace

PlaceRuneAnimation::PlaceRuneAnimation(Device::DeviceServices* device) : UIAnimationPanel(NAME, device) {
    _background = &Add<Engine::Image>("Background");
    _background->StretchToParent();
    // The 0.88 alpha belongs to the colour and stays fixed; showing and hiding goes through the
    // canvas group, so a group alpha of 1 still lets a little of the screen through.
    _background->SetColor({0.02f, 0.02f, 0.05f, 0.88f});
    _background->AddCanvasGroup();
    _runeLight = &Add<Engine::Image>("RuneLight");
    _runeLight->SetSprite(UIArt::Glow(256));
    _runeLight->Size = {620, 620};
    _runeLight->AnchoredPosition = RUNE_POSITION;
    _runeLight->SetColor({0.6f, 0.75f, 1, 0.9f});
    _slicedRune = &Add<Engine::Node>("SlicedRune");
    _slicedRune->AnchoredPosition = RUNE_POSITION;
    _slicedRune->Size = MAIN_RUNE_SIZE;
    _slicedRune->AddCanvasGroup();
    for (int i = 0; i < 2; ++i) {
        _slicedParts[i] = &_slicedRune->Add<Engine::Image>(i == 0 ? "LeftPart" : "RightPart");
        _slicedParts[i]->SetSprite(UIRuneArt::BrokenRuneHalf(i == 0));
        // Both halves share one size and one centre, matching the whole rune they replace; only
        // the movement in Sequence parts them.
        _slicedParts[i]->Size = MAIN_RUNE_SIZE;
    }
    _rune = &Add<Engine::Image>("Rune");
    _rune->AnchoredPosition = RUNE_POSITION;
    _whiteLight = &Add<Engine::Image>("WhiteLight");
    _whiteLight->StretchToParent();
}

void PlaceRuneAnimation::SetRuneSlots(std::vector<Engine::Node*> runeSlots) {
    _runeSlots = std::move(runeSlots);
}

void PlaceRuneAnimation::Show(int slotIndex, bool isBroken, Engine::SpritePtr icon,
                              std::function<void()> onCompleted) {
    _rune->SetSprite(std::move(icon));
    Play(Sequence(slotIndex, isBroken), std::move(onCompleted));
}

// Covers the leftovers of both endings: a broken run leaves the rune transparent and the halves
// moved and turned, a placed one leaves the rune small and at its socket.
void PlaceRuneAnimation::Reset() {
    _background->AddCanvasGroup().SetAlpha(0);
    _slicedRune->AddCanvasGroup().SetAlpha(1);
    _slicedRune->SetActive(false);
    for (Engine::Image* part : _slicedParts) {
        part->AnchoredPosition = {0, 0};
        part->Rotation = 0;
    }
    _rune->SetColor({1, 1, 1, 1});
    _rune->Size = MAIN_RUNE_SIZE;
    _rune->AnchoredPosition = RUNE_POSITION;
    _rune->Scale = {0, 0};
    _rune->SetActive(true);
    _whiteLight->SetColor({1, 1, 1, 0});
    _runeLight->Scale = {0, 0};
}

Engine::Task PlaceRuneAnimation::Sequence(int slotIndex, bool isBroken) {
    // 1. Reset and darken the screen.
    Reset();
    // The cast picks the overload for nodes, which fades the canvas group that Reset set to 0,
    // instead of the one for images used on the white light.
    Tween::Fade(static_cast<Engine::Node&>(*_background), 1, _showScreenTime)->SetLink(*this);
    co_await Engine::Wait(_showScreenTime);
    // 2. The light grows.
    Tween::Scale(*_runeLight, 1, _showRuneLightTime)->SetLink(*this);
    // Half of the light's 0.5 s, so the rune starts to appear while the light is still growing.
    co_await Engine::Wait(_showRuneLightTime / 2);
    // 3. The rune appears, shaking.
    Tween::Scale(*_rune, 1, _showRuneTime)->SetEase(Tween::Ease::OutBack)->SetLink(*this);
    Tween::ShakePosition(*_rune, _showRuneTime * 1.5f, MotionSettings::ShakeStrength(_runeShakeStrength),
                         _runeShakeVibrato)
        ->SetLink(*this);
    Vibrate(35);
    // 0.7 s outlasts both the growth (0.35 s) and the shake (0.525 s), so the trembling starts
    // from a rune at rest.
    co_await Engine::Wait(_showRuneTime * 2);
    // 4. It trembles and flashes.
    for (int i = 0; i < _runeShakeCount; ++i) {
        // Nothing scales the rune back between rounds, so it grows to 1.1 in the first round and
        // holds that size in the second.
        Tween::Scale(*_rune, 1.1f, _runeShakeTime / 3)->SetEase(Tween::Ease::OutQuad)->SetLink(*this);
        Tween::ShakePosition(*_rune, _runeShakeTime, MotionSettings::ShakeStrength(_runeShakeStrength),
                             _runeShakeVibrato)
            ->SetLink(*this);
        auto flash = Tween::NewSequence();
        // The flash rises and falls in 0.1 s each, so it's over before the 0.35 s round ends and
        // flashes don't overlap.
        flash->Append(
            Tween::Fade(*_whiteLight, MotionSettings::FlashAlpha(_whiteAlpha), _whiteLightTime / 2));
        flash->Append(Tween::Fade(*_whiteLight, 0, _whiteLightTime / 2));
        flash->SetLink(*this);
        Vibrate(35);
        co_await Engine::Wait(_runeShakeTime);
    }
    // 5. The last swell.
    Tween::Scale(*_rune, 1.2f, _runeFinalShakeTime)->SetLink(*this);
    // This time the white only rises along with the swell; the next step cuts it off at once to
    // reveal the result.
    Tween::Fade(*_whiteLight, MotionSettings::FlashAlpha(_whiteAlpha), _runeFinalShakeTime)->SetLink(*this);
    co_await Engine::Wait(_runeFinalShakeTime);
    // 6. The verdict.
    _whiteLight->SetColor({1, 1, 1, 0});
    Tween::Scale(*_rune, 1, _runeShakeTime / 3)->SetLink(*this);
    Tween::ShakePosition(*_rune, _runeShakeTime, MotionSettings::ShakeStrength(_runeShakeStrength),
                         _runeShakeVibrato)
        ->SetLink(*this);
    Vibrate(45);
    // Half the shake is enough here: the return to scale 1 takes about 0.12 s, so the rune has its
    // normal size when either ending begins.
    co_await Engine::Wait(_runeShakeTime / 2);
    if (isBroken) {
        // 7. It splits and fades.
        Tween::Fade(*_rune, 0, 0.1f)->SetLink(*this);
        // The halves appear at full strength under the same centre while the whole rune fades
        // within 0.1 s, which makes the swap look like a split.
        _slicedRune->SetActive(true);
        Tween::AnchorMove(*_slicedParts[0], {-50, -20}, 0.5f)->SetEase(Tween::Ease::OutQuad)->SetLink(*this);
        Tween::Rotate(*_slicedParts[0], 18, 0.5f)->SetLink(*this);
        Tween::AnchorMove(*_slicedParts[1], {50, -30}, 0.5f)->SetEase(Tween::Ease::OutQuad)->SetLink(*this);
        Tween::Rotate(*_slicedParts[1], -22, 0.5f)->SetLink(*this);
        Vibrate(100);
        co_await Engine::Wait(0.5f);
        Tween::Fade(*_slicedRune, 0, _showScreenTime / 2)->SetLink(*this);
        Tween::Fade(static_cast<Engine::Node&>(*_background), 0, _showScreenTime / 2)->SetLink(*this);
        Tween::Scale(*_runeLight, 0, _showScreenTime / 3)->SetLink(*this);
        co_await Engine::Wait(_showScreenTime / 2);
    } else {
        // 7. It shrinks and flies into its socket.
        Tween::Size(*_rune, FINAL_RUNE_SIZE, _setRuneTime)->SetEase(Tween::Ease::InOutSine)->SetLink(*this);
        // The verdict's shake lasts 0.35 s and 0.175 s of it have passed. Waiting 0.25 s more lets
        // it end before the flight starts, so the two tweens don't both drive the rune's position.
        co_await Engine::Wait(0.25f);
        // An index without a socket skips only the flight: the rune shrinks where it is and the
        // sequence still finishes, so onCompleted isn't lost.
        if (slotIndex >= 0 && static_cast<std::size_t>(slotIndex) < _runeSlots.size()) {
            Tween::Move(*_rune, _runeSlots[static_cast<std::size_t>(slotIndex)]->WorldPivot(), _setRuneTime)
                ->SetEase(Tween::Ease::InOutSine)
                ->SetLink(*this);
        }
        Tween::Fade(static_cast<Engine::Node&>(*_background), 0, _setRuneTime / 1.5f)->SetLink(*this);
        Tween::Scale(*_runeLight, 0, _setRuneTime / 2.5f)->SetLink(*this);
        // Matches the flight, the longest tween still running; the background is gone after 0.3 s
        // and the light after 0.18 s.
        co_await Engine::Wait(_setRuneTime);
    }
    // 8. Done.
    Finish();
}

} // namespace Brannok::UI
