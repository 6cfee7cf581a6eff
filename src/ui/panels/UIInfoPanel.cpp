/*
 * Shows a message with up to two answers. Open puts the description key under "Info/" and hands
 * over to OpenWithTerm, which stores the callbacks, places the buttons and fills in the texts. A
 * click goes through Answer, which closes the panel and runs the stored callback. Init has to come
 * first: it wires the buttons, and until then the bare terms are shown untranslated.
 */
#include "ui/panels/UIInfoPanel.h"

#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 WINDOW_SIZE{620, 460};
// With centres at -140 and 140, two buttons this wide leave 280 - 250 = 30 between them.
constexpr Engine::Vec2 BUTTON_SIZE{250, 90};
constexpr float BUTTON_Y = -150;

} // namespace

UIInfoPanel::UIInfoPanel() : UIPanelBase("InfoPanel") {
    Engine::Node& window = BuildWindow(WINDOW_SIZE);
    _descriptionText = &UIBuilder::AddText(window, "Description", "", {0, 50}, {WINDOW_SIZE.x - 70, 280}, 34);
    _acceptButton =
        &UIBuilder::AddButton(window, "AcceptButton", "", {-140, BUTTON_Y}, BUTTON_SIZE, UIArt::BUTTON_GREEN);
    _declineButton =
        &UIBuilder::AddButton(window, "DeclineButton", "", {140, BUTTON_Y}, BUTTON_SIZE, UIArt::BUTTON_RED);
    _acceptText = static_cast<Engine::Text*>(_acceptButton->Find("Text"));
    _declineText = static_cast<Engine::Text*>(_declineButton->Find("Text"));
}

void UIInfoPanel::Init(GameManager&, UIManager& uiManager) {
    _uiManager = &uiManager;
    // Dropping the old subscriptions keeps a second Init from making one click answer twice.
    _clicks.Clear();
    _clicks.Add(_acceptButton->onClick.Subscribe([this] { Answer(_onAccept); }));
    _clicks.Add(_declineButton->onClick.Subscribe([this] { Answer(_onDecline); }));
}

void UIInfoPanel::Open(const std::string& descriptionTextKey, const std::string& acceptBtnTextKey,
                       const std::string& declineBtnTextKey, std::function<void()> onAccept,
                       std::function<void()> onDecline, const std::vector<std::string>& args) {
    OpenWithTerm("Info/" + descriptionTextKey, acceptBtnTextKey, declineBtnTextKey, std::move(onAccept),
                 std::move(onDecline), args);
}

void UIInfoPanel::OpenWithTerm(const std::string& descriptionTerm, const std::string& acceptBtnTextKey,
                               const std::string& declineBtnTextKey, std::function<void()> onAccept,
                               std::function<void()> onDecline, const std::vector<std::string>& args) {
    UIPanelBase::Open();
    _onAccept = std::move(onAccept);
    _onDecline = std::move(onDecline);
    const bool accept = !acceptBtnTextKey.empty();
    const bool decline = !declineBtnTextKey.empty();
    _acceptButton->SetActive(accept);
    _declineButton->SetActive(decline);
    // A single button sits in the middle; two share the row.
    _acceptButton->AnchoredPosition.x = decline ? -140.0f : 0.0f;
    _declineButton->AnchoredPosition.x = accept ? 140.0f : 0.0f;
    const Localization::Localization* localization = _uiManager ? &_uiManager->GetLocalization() : nullptr;
    auto translateTerm = [localization](const std::string& term) {
        return localization ? localization->Translate(term) : term;
    };
    auto translate = [&translateTerm](const std::string& key) { return translateTerm("Info/" + key); };
    // The arguments go in before the line breaks are expanded, so a backslash-n inside an argument
    // becomes a line break too.
    _descriptionText->SetText(
        ExpandLineBreaks(Localization::Localization::FormatList(translateTerm(descriptionTerm), args)));
    if (accept) {
        _acceptText->SetText(translate(acceptBtnTextKey));
    }
    if (decline) {
        _declineText->SetText(translate(declineBtnTextKey));
    }
}

std::string UIInfoPanel::ExpandLineBreaks(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end, or before another character, is copied as it is. The four
        // characters a, backslash, n, b come out as three: a, line break, b.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

void UIInfoPanel::Answer(std::function<void()>& callback) {
    // Copied and not moved, so the stored callback is still there if the plain Open() shows the
    // same message again.
    std::function<void()> run = callback;
    // Closing comes before the callback; the other way round, a new message the callback opens
    // here would be closed at once.
    Close();
    if (_uiManager != nullptr) {
        _uiManager->ButtonClickSound();
    }
    if (run) {
        run();
    }
}

} // namespace Brannok::UI
