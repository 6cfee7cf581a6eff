/*
 * Slides a rounded band with a message into view, lets it rest and slides it back out. Activating
 * the object leads to OnShown, which puts the band at its start and launches the Sweep coroutine;
 * Sweep ends by deactivating the object, so that a later activation can play it again.
 */
#include "ui/cave/UINextLevelAnimation.h"

#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/tween/Tween.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

UINextLevelAnimation::UINextLevelAnimation() : UIElement("NextLevelAnimation") {
    StretchToParent();
    _fadeRectTr = &Add<Engine::Image>("Fade");
    _fadeRectTr->Size = {720, 220};
    _fadeRectTr->SetSprite(
        UIArt::RoundedRect(720, 220, 30, {1.0f, 0.88f, 0.45f, 0.95f}, {0.95f, 0.62f, 0.2f, 0.95f}));
    _text =
        &UIBuilder::AddText(*_fadeRectTr, "Text", "", {0, 0}, {680, 120}, 54, {0.25f, 0.12f, 0.02f, 1}, true);
    _fadeStartPos = {-1100, 120};
    _fadeEndPos = {0, 120};
    SetActive(false);
}

void UINextLevelAnimation::SetText(const std::string& text) {
    _text->SetText(text);
}

void UINextLevelAnimation::OnShown() {
    _fadeRectTr->AnchoredPosition = _fadeStartPos;
    StartTask(Sweep());
}

Engine::Task UINextLevelAnimation::Sweep() {
    const float half = _animationTime / 2;
    Tween::AnchorMove(*_fadeRectTr, _fadeEndPos, half)->SetEase(Tween::Ease::OutQuad);
    // The wait runs beside the tween and so covers slide and rest: 0.4 + 0.6 = 1 second by
    // default.
    co_await Engine::Wait(half + _waitTime);
    Tween::AnchorMove(*_fadeRectTr, _fadeStartPos, half)->SetEase(Tween::Ease::InQuad);
    co_await Engine::Wait(half);
    SetActive(false);
}

} // namespace Brannok::UI
