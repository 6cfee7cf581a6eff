/*
 * Plays one notice as a single tween sequence: the panel widens, holds, gets its line, holds again
 * and folds. The node is active only during that run. Show starts it, and the final callback hides
 * the node and reports to the function given to Init.
 */
#include "ui/tasks/UICompletedTaskNotification.h"

#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/tween/Tween.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 PANEL_SIZE{700, 108};

} // namespace

UICompletedTaskNotification::UICompletedTaskNotification() : Engine::Node("CompletedTaskNotification") {
    _panel = &UIBuilder::AddWindow(*this, "Panel", {0, 0}, PANEL_SIZE);
    // The panel takes no presses, so controls beneath it stay usable.
    _panel->SetRaycastTarget(false);
    _heading =
        &UIBuilder::AddText(*_panel, "Heading", "", {0, 28}, {PANEL_SIZE.x - 40, 36}, 26, UIArt::GOLD, true);
    _title = &UIBuilder::AddText(*_panel, "Title", "", {0, -12}, {PANEL_SIZE.x - 40, 44}, 28,
                                 UIArt::TEXT_LIGHT, true);
    _title->SetWrap(false);
    _line = &_panel->Add<Engine::Image>("Line");
    _line->SetColor(UIArt::GOLD);
    _line->Size = {PANEL_SIZE.x - 80, 4};
    _line->AnchoredPosition = {0, -40};
    SetActive(false);
}

void UICompletedTaskNotification::Init(std::function<void()> onCompleted) {
    _onCompleted = std::move(onCompleted);
}

void UICompletedTaskNotification::Show(const std::string& heading, const std::string& taskName) {
    _isPlaying = true;
    SetActive(true);
    _heading->SetText(heading);
    _title->SetText(taskName);
    // Both start at zero width, which the tweens below open to 1.
    _panel->Scale = {0, 1};
    _line->Scale = {0, 1};
    // An older run must not go on, or its ending would hide the new notice.
    if (_sequence) {
        _sequence->Kill();
    }
    _sequence = Tween::NewSequence();
    _sequence->Append(Tween::ScaleX(*_panel, 1, SHOW_TIME)->SetEase(Tween::Ease::OutBack));
    _sequence->AppendInterval(HOLD_TIME);
    _sequence->Append(Tween::ScaleX(*_line, 1, LINE_TIME));
    _sequence->AppendInterval(AFTER_LINE_TIME);
    _sequence->Append(Tween::ScaleX(*_panel, 0, HIDE_TIME)->SetEase(Tween::Ease::InSine));
    // With this last pause the whole run takes 0.4 + 1 + 0.25 + 0.75 + 0.3 + 0.3 = 3 seconds.
    _sequence->AppendInterval(HIDE_TIME);
    _sequence->AppendCallback([this] {
        SetActive(false);
        // Cleared before the callback, because the callback may ask at once whether a notice is
        // playing and start the next.
        _isPlaying = false;
        if (_onCompleted) {
            _onCompleted();
        }
    });
    _sequence->SetLink(*this);
}

} // namespace Brannok::UI
