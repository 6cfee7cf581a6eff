/*
 * Lets the player pick a whole number with a slider. Open stores the range and the callback and
 * puts the slider at its start. The count itself is not stored: SelectedCount works it out from
 * the slider whenever the text is refreshed or accept is pressed. Init fills in the title and the
 * accept label and wires the controls, so it has to come before use.
 */
#include "ui/panels/UISelectCountPanel.h"

#include <algorithm>

#include "core/helpers/NumberToString.h"
#include "platform/engine/Button.h"
#include "platform/engine/Slider.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 WINDOW_SIZE{620, 440};

} // namespace

UISelectCountPanel::UISelectCountPanel() : UIPanelBase("SelectCountPanel") {
    Engine::Node& window = BuildWindow(WINDOW_SIZE);
    _title = &UIBuilder::AddText(window, "Title", "", {0, 160}, {440, 60}, 38, UIArt::GOLD, true);
    _closeButton =
        &UIBuilder::AddButton(window, "CloseButton", "\u2716", {260, 170}, {76, 76}, UIArt::BUTTON_RED);
    _countText =
        &UIBuilder::AddText(window, "CountText", "", {0, 70}, {500, 70}, 48, UIArt::TEXT_LIGHT, true);
    _slider = &window.Add<Engine::Slider>("Slider");
    _slider->AnchoredPosition = {0, -20};
    _slider->Size = {500, 44};
    _slider->SetFillColor(UIArt::GOLD);
    _slider->SetTrackColor(UIArt::INSET);
    _acceptButton =
        &UIBuilder::AddButton(window, "AcceptButton", "", {0, -140}, {260, 90}, UIArt::BUTTON_GREEN);
}

void UISelectCountPanel::Init(GameManager&, UIManager& uiManager) {
    _uiManager = &uiManager;
    _title->SetText(uiManager.GetLocalization().Translate("SelectCount/title"));
    UIBuilder::SetLabel(*_acceptButton, uiManager.GetLocalization().Translate("SelectCount/accept"));
    // Without this, a second Init would make one press of accept call the callback twice.
    _wires.Clear();
    _wires.Add(_slider->onValueChanged.Subscribe([this](float) { ShowCount(); }));
    _wires.Add(_acceptButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        // The callback runs before Close, so a picker it opened again here would be closed
        // straight away.
        if (_onSelected) {
            _onSelected(SelectedCount());
        }
        Close();
    }));
    _wires.Add(_closeButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        Close();
    }));
    _wires.Add(Backdrop().onClick.Subscribe([this] { Close(); }));
}

void UISelectCountPanel::Open(int minCount, int maxCount, std::function<void(int)> onSelected) {
    UIPanelBase::Open();
    _minCount = minCount;
    _maxCount = maxCount;
    _onSelected = std::move(onSelected);
    // Set without notifying, so the text is refreshed once, by ShowCount below, after the new
    // range is stored.
    _slider->SetValueWithoutNotify(0);
    ShowCount();
}

// Cutting off the fraction favours the lower count: for 1 to 10, a slider at 0.5 gives 5.5, so 5,
// and 0.99 gives 9.91, so 9. Equal bounds give that one count at every position.
int UISelectCountPanel::CountAt(int minCount, int maxCount, float slider) {
    const float t = std::clamp(slider, 0.0f, 1.0f);
    return static_cast<int>(static_cast<float>(minCount) + static_cast<float>(maxCount - minCount) * t);
}

int UISelectCountPanel::SelectedCount() const {
    return CountAt(_minCount, _maxCount, _slider->Value());
}

void UISelectCountPanel::ShowCount() {
    _countText->SetText(Helpers::NumberToString::Convert(SelectedCount()) + "/" +
                        Helpers::NumberToString::Convert(_maxCount));
}

} // namespace Brannok::UI
