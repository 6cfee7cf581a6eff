/*
 * Asks for consent before a rebirth and runs a stored callback on yes. The constructor lays out
 * empty texts, Init subscribes both buttons, and Open with a summary fills the texts and keeps the
 * callback until a button leads to Answer. Init must come before that Open, which reads the
 * translations through the UI manager.
 */
#include "ui/rebirth/UIRebirthConfirmPanel.h"

#include "core/helpers/NumberToString.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

constexpr float WIDTH = 640;
constexpr float HEIGHT = 980;
// 640 - 70 = 570, which leaves 35 free on both sides of the centred texts.
constexpr float TEXT_WIDTH = WIDTH - 70;
constexpr Engine::Color LOSE_COLOR{0.95f, 0.45f, 0.42f, 1};
constexpr Engine::Color GAIN_COLOR{0.45f, 0.9f, 0.45f, 1};

Engine::Text& AddSection(Engine::Node& window, const char* name, float y, Engine::Color color) {
    return UIBuilder::AddText(window, name, "", {0, y}, {TEXT_WIDTH, 44}, 32, color, true);
}

Engine::Text& AddList(Engine::Node& window, const char* name, float y, float height) {
    return UIBuilder::AddText(window, name, "", {0, y}, {TEXT_WIDTH, height}, 28, UIArt::TEXT_LIGHT);
}

} // namespace

UIRebirthConfirmPanel::UIRebirthConfirmPanel() : UIPanelBase(NAME) {
    Engine::Node& window = BuildWindow({WIDTH, HEIGHT});
    _title = &UIBuilder::AddText(window, "Title", "", {0, 420}, {TEXT_WIDTH, 60}, 44, UIArt::GOLD, true);
    // Heights are measured from the window's centre, so a block covers its y plus and minus half
    // its height: this heading spans 318 to 362, the list below it 70 to 310, and the next heading
    // starts at 52. A taller list needs the blocks under it moved.
    _loseTitle = &AddSection(window, "LoseTitle", 340, LOSE_COLOR);
    _loseText = &AddList(window, "LoseText", 190, 240);
    _keepTitle = &AddSection(window, "KeepTitle", 30, UIArt::TEXT_MUTED);
    _keepText = &AddList(window, "KeepText", -75, 150);
    _gainTitle = &AddSection(window, "GainTitle", -185, GAIN_COLOR);
    _gainText = &AddList(window, "GainText", -260, 90);
    _yesButton = &UIBuilder::AddButton(window, "YesButton", "", {-145, -400}, {250, 96}, UIArt::BUTTON_GREEN);
    _noButton = &UIBuilder::AddButton(window, "NoButton", "", {145, -400}, {250, 96}, UIArt::BUTTON_RED);
}

void UIRebirthConfirmPanel::Init(GameManager&, UIManager& uiManager) {
    _uiManager = &uiManager;
    // Dropping the earlier subscriptions keeps a repeated Init from answering one press twice.
    _clicks.Clear();
    _clicks.Add(_yesButton->onClick.Subscribe([this] { Answer(true); }));
    _clicks.Add(_noButton->onClick.Subscribe([this] { Answer(false); }));
}

void UIRebirthConfirmPanel::Open(const Rebirth::Summary& summary, std::function<void()> onAccept) {
    UIPanelBase::Open();
    _onAccept = std::move(onAccept);
    const Localization::Localization& localization = _uiManager->GetLocalization();
    using Helpers::NumberToString;
    _title->SetText(localization.Translate("Rebirth/Confirm/title"));
    _loseTitle->SetText(localization.Translate("Rebirth/Confirm/lose"));
    // The order of these arguments is shared with the translated pattern, so a change here has to
    // be matched in the translations. Money, experience and resources are converted to text first;
    // levels and tasks go in as plain numbers.
    _loseText->SetText(Localization::Localization::Format(
        localization.Translate("Rebirth/Confirm/lose_list"), NumberToString::Convert(summary.money),
        NumberToString::Convert(summary.experience), summary.caveLevel, summary.damageLevel,
        summary.wealthLevel, summary.experienceLevel, summary.autoClickLevel,
        NumberToString::Convert(summary.resources), summary.tasks));
    _keepTitle->SetText(localization.Translate("Rebirth/Confirm/keep"));
    _keepText->SetText(localization.Translate("Rebirth/Confirm/keep_list"));
    _gainTitle->SetText(localization.Translate("Rebirth/Confirm/gain"));
    _gainText->SetText(Localization::Localization::Format(localization.Translate("Rebirth/Confirm/gain_list"),
                                                          summary.rebirthPoints));
    static_cast<Engine::Text*>(_yesButton->Find("Text"))->SetText(localization.Translate("Info/yes"));
    static_cast<Engine::Text*>(_noButton->Find("Text"))->SetText(localization.Translate("Info/no"));
}

void UIRebirthConfirmPanel::Answer(bool accepted) {
    // Copied before closing, so the call below doesn't depend on the member, which a new Open may
    // replace. On no it stays empty, and the test below matters because calling an empty
    // std::function throws.
    std::function<void()> run = accepted ? _onAccept : nullptr;
    Close();
    _uiManager->ButtonClickSound();
    if (run) {
        run();
    }
}

} // namespace Brannok::UI
