/*
 * Shows one active booster with its icon, multiplier and a countdown. Set reads the server time
 * once to find how much is left, and Update then counts down from that with the local real-time
 * clock. When the time is up, either already in Set or later in Update, TimeOut hides the node,
 * clears the state and reports the booster through CaveActions. The stored state and definition
 * are set and cleared together.
 */
#include "ui/cave/UIBoosterNotification.h"

#include <cmath>
#include <cstdio>

#include "content/BoosterItemData.h"
#include "core/GameManager.h"
#include "platform/engine/Image.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "services/ServerTimeManager.h"
#include "ui/art/UIArt.h"
#include "ui/caves/CaveActions.h"

namespace Brannok::UI {

namespace {

// Without a runtime the clock stays at 0, so the countdown stands still.
double RealTime() {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    return runtime != nullptr ? runtime->RealtimeSinceStartup() : 0.0;
}

} // namespace

UIBoosterNotification::UIBoosterNotification(GameManager& gameManager, CaveActions& actions)
    : Engine::Node("BoosterNotification"), _gameManager(gameManager), _actions(actions) {
    Size = {150, 72};
    auto& back = Add<Engine::Image>("Background");
    back.StretchToParent();
    back.SetSprite(UIArt::RoundedRect(150, 72, 16, {0.2f, 0.22f, 0.3f, 0.95f}, {0.12f, 0.13f, 0.18f, 0.95f},
                                      UIArt::GOLD, 2));
    _fade = &Add<Engine::Image>("Fade");
    _fade->StretchToParent();
    _fade->Size = {-6, -6};
    _fade->SetColor({0, 0, 0, 0.45f});
    _fade->SetFillAmount(0);
    _moneyIcon = &Add<Engine::Image>("MoneyIcon");
    _moneyIcon->SetSprite(UIArt::MoneyIcon());
    _experienceIcon = &Add<Engine::Image>("ExperienceIcon");
    _experienceIcon->SetSprite(UIArt::ExperienceIcon());
    // Both icons share one spot, since Set activates just one of them.
    for (Engine::Image* icon : {_moneyIcon, _experienceIcon}) {
        icon->Size = {40, 40};
        icon->AnchoredPosition = {-48, 0};
    }
    _multiplier = &Add<Engine::Text>("Multiplier");
    _multiplier->Size = {96, 30};
    _multiplier->AnchoredPosition = {24, 15};
    _multiplier->SetFontSize(24);
    _multiplier->SetBold(true);
    _multiplier->SetColor(UIArt::GOLD);
    _timer = &Add<Engine::Text>("Timer");
    _timer->Size = {96, 30};
    _timer->AnchoredPosition = {24, -15};
    _timer->SetFontSize(24);
    SetActive(false);
}

// Fractions are dropped and minutes are not split into hours: 125.9 gives "02:05" and 3725 gives
// "62:05".
std::string UIBoosterNotification::FormatTime(float seconds) {
    const int minutes = static_cast<int>(std::trunc(seconds)) / 60;
    const int rest = static_cast<int>(std::trunc(seconds - 60.0f * static_cast<float>(minutes)));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, rest);
    return buffer;
}

void UIBoosterNotification::Set(const BoosterState& state, const BoosterItemData& definition, Kind kind) {
    // Stored before the expiry check because TimeOut does nothing without a state. Only the
    // definition's address is kept, so the definition must stay alive while it is shown.
    _boosterState = state;
    _boosterItemData = &definition;
    _setTime = RealTime();
    const int elapsed = _gameManager.Services().serverTime.ServerTime() - state.ActiveTimestamp;
    // A booster of 60 seconds started 15 seconds ago goes on with 45 left; at 60 elapsed it counts
    // as over and is removed without filling in the texts.
    if (definition.ActiveTime <= static_cast<float>(elapsed)) {
        TimeOut();
        return;
    }
    const bool money = kind == Kind::Money;
    _moneyIcon->SetActive(money);
    _experienceIcon->SetActive(!money);
    _multiplier->SetText(Localization::Localization::Format(
        "\u00d7{0}", money ? definition.MoneyMultiplier : definition.ExperienceMultiplier));
    _activeTimeLeft = definition.ActiveTime - static_cast<float>(elapsed);
    _time = _activeTimeLeft;
    _timer->SetText(FormatTime(_time));
}

void UIBoosterNotification::Update(float dt) {
    Engine::Node::Update(dt);
    if (_boosterItemData == nullptr) {
        SetActive(false);
        return;
    }
    // Worked out anew from the moment of Set rather than by summing dt, so frame errors do not add
    // up: 45 left at clock 100 gives 35 at clock 110.
    _time = static_cast<float>(_activeTimeLeft + _setTime - RealTime());
    _timer->SetText(FormatTime(std::max(_time, 0.0f)));
    // The fade covers the share of time used up: 45 of 60 seconds left gives 0.25. This must come
    // before TimeOut, which clears the definition pointer.
    _fade->SetFillAmount(std::abs(_time / _boosterItemData->ActiveTime - 1.0f));
    if (_time <= 0) {
        TimeOut();
    }
}

void UIBoosterNotification::TimeOut() {
    if (!_boosterState) {
        return;
    }
    // Copied because the member is reset before the report. With the state already empty, a
    // further TimeOut call returns early, so the booster is reported once for each Set.
    const BoosterState state = *_boosterState;
    SetActive(false);
    _boosterState.reset();
    _boosterItemData = nullptr;
    _actions.RemoveActiveBooster(state);
}

// Forgets the booster without reporting it, unlike TimeOut; Set has to be called again before the
// countdown can go on.
void UIBoosterNotification::OnHidden() {
    _boosterState.reset();
    _boosterItemData = nullptr;
}

} // namespace Brannok::UI
