/*
 * Shows a sponsor card with a countdown and reports through a callback whether it was watched to
 * the end. Present fills the card and starts the time, Update runs it down, and Close or OnHidden
 * delivers the result. Both take the callback out of _onEnd before calling it, so one presentation
 * reports at most once. Init has to come before Present for the texts to be translated.
 */
#include "ui/ads/UISponsorAdPanel.h"

#include <cmath>

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 WINDOW_SIZE{640, 820};

} // namespace

UISponsorAdPanel::UISponsorAdPanel() : UIPanelBase("SponsorAdPanel") {
    Engine::Node& window = BuildWindow(WINDOW_SIZE);
    _sponsored =
        &UIBuilder::AddText(window, "Sponsored", "", {0, 350}, {560, 50}, 26, UIArt::TEXT_MUTED, true);
    auto& card = UIBuilder::AddBox(window, "Card", {0, 90}, {560, 420}, UIArt::INSET);
    _title = &UIBuilder::AddText(card, "Title", "", {0, 140}, {520, 100}, 44, UIArt::GOLD, true);
    _text = &UIBuilder::AddText(card, "Text", "", {0, -40}, {500, 240}, 32, UIArt::TEXT_LIGHT);
    _countdown =
        &UIBuilder::AddText(window, "Countdown", "", {0, -200}, {560, 60}, 34, UIArt::TEXT_LIGHT, true);
    _closeButton = &UIBuilder::AddButton(window, "CloseButton", "", {0, -320}, {560, 96}, UIArt::BUTTON_GREY);
    // The label is looked up by its child name "Text" here and in ShowCountdown, so the button
    // must keep a text child of that name.
    static_cast<Engine::Text*>(_closeButton->Find("Text"))->SetFontSize(30);
}

void UISponsorAdPanel::Init(GameManager&, UIManager& uiManager) {
    _uiManager = &uiManager;
    // Dropping the old subscriptions keeps a repeated Init from handling each click twice.
    _clicks.Clear();
    _clicks.Add(_closeButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        Close();
    }));
    _clicks.Add(Backdrop().onClick.Subscribe([this] { Close(); }));
}

// Before Init there is no localisation to ask, so the term itself is returned.
std::string UISponsorAdPanel::Translate(const std::string& term) const {
    return _uiManager != nullptr ? _uiManager->GetLocalization().Translate(term) : term;
}

void UISponsorAdPanel::Present(const std::string& cardId, float watchSeconds,
                               std::function<void(bool)> onEnd) {
    _onEnd = std::move(onEnd);
    _secondsLeft = watchSeconds;
    // No countdown value is negative, so -1 makes ShowCountdown refresh the label and button even
    // if the new card starts at the number last shown.
    _shownSeconds = -1;
    _sponsored->SetText(Translate("Ads/sponsored"));
    _title->SetText(Translate("Ads/" + cardId + "_title"));
    _text->SetText(Translate("Ads/" + cardId + "_text"));
    ShowCountdown();
    Open();
}

void UISponsorAdPanel::Update(float dt) {
    UIPanelBase::Update(dt);
    if (_secondsLeft <= 0) {
        return;
    }
    // Clamped at zero, so the last step cannot overshoot and the test above stops further work.
    _secondsLeft = std::max(0.0f, _secondsLeft - dt);
    ShowCountdown();
}

// Rounds up, so 2.1 seconds left shows 3, and 0 appears only when the time is really over, which
// agrees with the test in Close. Texts and the button sprite are renewed only when the whole
// number changes.
void UISponsorAdPanel::ShowCountdown() {
    const int seconds = static_cast<int>(std::ceil(_secondsLeft));
    if (seconds == _shownSeconds) {
        return;
    }
    _shownSeconds = seconds;
    const bool done = seconds <= 0;
    _countdown->SetText(done ? Translate("Ads/reward_ready")
                             : Localization::Localization::Format(Translate("Ads/reward_in"), seconds));
    static_cast<Engine::Text*>(_closeButton->Find("Text"))
        ->SetText(Translate(done ? "Ads/collect" : "Ads/close_no_reward"));
    _closeButton->SetSprite(
        UIArt::ButtonBackground(560, 96, done ? UIArt::BUTTON_GREEN : UIArt::BUTTON_GREY));
}

void UISponsorAdPanel::Close() {
    if (!IsOpened() || !EffectiveInteractable()) {
        return;
    }
    // The callback is taken out before the base class closes the panel; otherwise OnHidden could
    // find it and report the card as not watched. It runs last, so it may present another card.
    std::function<void(bool)> onEnd = std::move(_onEnd);
    _onEnd = nullptr;
    const bool watched = _secondsLeft <= 0;
    UIPanelBase::Close();
    if (onEnd) {
        onEnd(watched);
    }
}

void UISponsorAdPanel::OnHidden() {
    UIPanelBase::OnHidden();
    // Hidden without a close (the scene going away): the card counts as not watched.
    std::function<void(bool)> onEnd = std::move(_onEnd);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    _onEnd = nullptr;
    if (onEnd) {
        onEnd(false);
    }
}

} // namespace Brannok::UI
