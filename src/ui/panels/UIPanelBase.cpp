/*
 * Shows and hides a panel through its active state and two tweens. Open activates it and fades in;
 * Close sets the "Close" trigger and fades out, and the panel stays active until the end of the
 * shrink sequence calls Hide. Each tween has one handle, and a new fade or shrink first kills the
 * one before it.
 */
#include "ui/panels/UIPanelBase.h"

#include "platform/engine/Button.h"
#include "platform/tween/Tween.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

UIPanelBase::UIPanelBase(std::string name) : UIElement(std::move(name)) {
    StretchToParent();
    AddCanvasGroup();
    auto& backdrop = Add<Engine::Button>("Background");
    backdrop.StretchToParent();
    backdrop.SetColor({0.02f, 0.02f, 0.05f, 0.72f});
    backdrop.SetPressedTint({1, 1, 1, 1});
    _backdrop = &backdrop;
    RegisterTrigger("Close", [this] { PlayCloseAnimation(); });
    SetActive(false);
}

void UIPanelBase::Hide() {
    SetActive(false);
}

void UIPanelBase::Open() {
    StopCloseAnimation();
    SetActive(true);
    SetAsLastSibling();
    // A close animation stopped part way can leave the window somewhere between full size and
    // 0.92, so the scale is put back.
    Window().Scale = {1, 1};
    Engine::CanvasGroup& group = AddCanvasGroup();
    group.SetInteractable(true);
    group.SetAlpha(0);
    FadeTo(1, OPEN_FADE_TIME);
}

void UIPanelBase::Close() {
    SetTrigger("Close");
    AddCanvasGroup().SetInteractable(false);
    FadeTo(0, CLOSE_FADE_TIME);
}

void UIPanelBase::OnShown() {
    _isOpened = true;
}

void UIPanelBase::OnHidden() {
    _isOpened = false;
    StopCloseAnimation();
    if (_fade) {
        _fade->Kill();
        _fade.reset();
    }
}

Engine::Node& UIPanelBase::BuildWindow(Engine::Vec2 size, Engine::Vec2 position) {
    _window = &UIBuilder::AddWindow(*this, "Window", position, size);
    return *_window;
}

void UIPanelBase::PlayCloseAnimation() {
    StopCloseAnimation();
    Engine::Node& window = Window();
    window.Scale = {1, 1};
    auto sequence = Tween::NewSequence();
    sequence->Append(Tween::Scale(window, 0.92f, CLOSE_FADE_TIME)->SetEase(Tween::Ease::InQuad));
    sequence->AppendCallback([this] { Hide(); });
    sequence->SetLink(*this);
    _closeAnimation = sequence;
}

void UIPanelBase::StopCloseAnimation() {
    if (_closeAnimation) {
        // The handle leaves the field before Kill, so a call that comes back here during Kill
        // finds no animation to stop.
        auto running = std::move(_closeAnimation);
        running->Kill();
    }
}

void UIPanelBase::FadeTo(float alpha, float seconds) {
    if (_fade) {
        _fade->Kill();
    }
    _fade = Tween::Fade(*this, alpha, seconds);
}

} // namespace Brannok::UI
