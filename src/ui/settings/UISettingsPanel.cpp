/*
 * Builds the settings window and connects its controls to the game state, the services and other
 * panels. The constructor creates the nodes with fixed positions, Init attaches the handlers once
 * the managers are known, and Open brings the switches, the visible buttons and the layout up to
 * date. A language change travels from the language tab through its event to RefreshTexts, which
 * redraws every caption. The title hold is shared between press and release handlers, which set a
 * flag, and Update, which measures the time.
 */
#include "ui/settings/UISettingsPanel.h"

#include "core/GameManager.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Button.h"
#include "platform/engine/Log.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "services/AnalyticsManager.h"
#include "services/BackendManager.h"
#include "services/GameServicesManager.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/comfort/UIComfortPanel.h"
#include "ui/comfort/UIKeyHelpPanel.h"
#include "ui/panels/UIInfoPanel.h"
#include "ui/saves/UISavePanel.h"
#include "ui/settings/UIGameServicesButton.h"
#include "ui/settings/UIGraphicsSelectionTab.h"
#include "ui/settings/UILanguageSelectionTab.h"
#include "ui/statistics/UIStatisticsPanel.h"
#include "ui/widgets/UIToggle.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 WINDOW_SIZE{640, 1080};
constexpr Engine::Vec2 WIDE_BUTTON{560, 84};
// Two of these at columns of -145 and 145 span -280 to -10 and 10 to 280, matching the 560 width
// of a wide button with a gap of 20.
constexpr Engine::Vec2 HALF_BUTTON{270, 84};
// Where the first row of the comfort buttons sits: under the privacy-policy button, or in its place.
constexpr float COMFORT_ROW_WITH_PRIVACY = -390;
constexpr float COMFORT_ROW_WITHOUT_PRIVACY = -290;
constexpr float COMFORT_ROW_PITCH = 95;
constexpr float COMFORT_COLUMN = 145;

} // namespace

UISettingsPanel::UISettingsPanel(Services services)
    : UITitledPanel("SettingsPanel", WINDOW_SIZE, "Settings/title"), _services(std::move(services)) {
    Engine::Node& window = Window();
    _titleTrigger = &window.Add<Engine::Button>("TitleTrigger");
    _titleTrigger->Size = {WINDOW_SIZE.x - 200, 70};
    _titleTrigger->AnchoredPosition = {-30, WINDOW_SIZE.y / 2 - 50};
    // Zero alpha keeps the trigger invisible over the title while it still takes presses, and the
    // white pressed tint leaves that colour unchanged.
    _titleTrigger->SetColor({0, 0, 0, 0});
    _titleTrigger->SetPressedTint({1, 1, 1, 1});
    _soundToggle = &AddToggleRow("Sound", 380);
    _vibrationToggle = &AddToggleRow("Vibration", 290);
    _analyticsToggle = &AddToggleRow("Analytics", 200);
    _graphicsTab = &window.Add<UIGraphicsSelectionTab>();
    _graphicsTab->AnchoredPosition = {0, 105};
    _languageTab = &window.Add<UILanguageSelectionTab>();
    _languageTab->AnchoredPosition = {0, 10};
    _achievementsButton = &AddWideButton("AchievementsButton", -90, UIArt::BUTTON_GREEN);
    _gameServicesButton = &window.Add<UIGameServicesButton>(WIDE_BUTTON);
    _gameServicesButton->AnchoredPosition = {0, -190};
    _privacyPolicyButton = &AddWideButton("PrivacyPolicyButton", -290, UIArt::BUTTON_GREY);
    // This order is shared with the panel lookups in WireComfortButtons and the terms in
    // RefreshTexts, which are matched by index; a new button needs an entry in all three. The
    // position is provisional until Open calls PlaceComfortButtons.
    for (const char* name : {"SavesButton", "StatisticsButton", "ComfortButton", "KeyHelpButton"}) {
        _comfortButtons.push_back(
            &UIBuilder::AddButton(window, name, "", {0, 0}, HALF_BUTTON, UIArt::BUTTON_BLUE));
    }
}

UISettingsPanel::~UISettingsPanel() = default;

UIToggle& UISettingsPanel::AddToggleRow(const char* name, float y) {
    Engine::Node& row = Window().Add<Engine::Node>(std::string(name) + "Row");
    row.Size = {560, 80};
    row.AnchoredPosition = {0, y};
    return row.Add<UIToggle>(std::string(name) + "Toggle", row.Size);
}

Engine::Button& UISettingsPanel::AddWideButton(const char* name, float y, Engine::Color color) {
    return UIBuilder::AddButton(Window(), name, "", {0, y}, WIDE_BUTTON, color);
}

// The order matters. The base Init comes first because the wiring below uses the managers, the
// language tab is ready before the graphics tab listens to it, and RefreshTexts comes last because
// the game-services button ignores UpdateVisual until its own Init has run.
void UISettingsPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    UITitledPanel::Init(gameManager, uiManager);
    _languageTab->Init(uiManager.GetLocalization());
    _graphicsTab->Init(gameManager, *_languageTab, uiManager.GetLocalization());
    _languageChanged = _languageTab->onLanguageChanged.Subscribe([this] { RefreshTexts(); });
    WireToggles();
    _gameServicesButton->Init(gameManager, uiManager, _services.openLeaderboards);
    WireButtons();
    WireComfortButtons();
    WireTitleGesture();
    RefreshTexts();
}

// Runs from Init and again from each Open, so that a switch picks up values changed elsewhere. The
// callbacks invert the stored setting rather than copy the switch's value, so the two agree only
// if the switch starts from the stored one.
void UISettingsPanel::WireToggles() {
    const GameState& state = _gameManager->GameState();
    _vibrationToggle->Init(state.VibrationIsOn, [this] {
        _uiManager->ButtonClickSound();
        _gameManager->GameState().VibrationIsOn = !_gameManager->GameState().VibrationIsOn;
    });
    _soundToggle->Init(state.SoundsIsOn, [this] {
        _uiManager->ButtonClickSound();
        _gameManager->GameState().SoundsIsOn = !_gameManager->GameState().SoundsIsOn;
    });
    _analyticsToggle->Init(_services.analytics.IsEnabled(), [this] {
        _uiManager->ButtonClickSound();
        _services.analytics.SetEnabled(!_services.analytics.IsEnabled());
    });
}

void UISettingsPanel::WireButtons() {
    _clicks.Add(_privacyPolicyButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        _services.device.OpenUrl(_services.privacyPolicyUrl);
    }));
    _clicks.Add(_achievementsButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        // Must hold a callable target, since calling an empty std::function throws.
        _services.openAchievements();
    }));
}

void UISettingsPanel::WireComfortButtons() {
    // Each opens its panel; a button whose panel is not in this game is not shown.
    const std::function<UIPanelBase*()> panels[] = {
        [this] { return _uiManager->Panel<UISavePanel>(); },
        [this] { return _uiManager->Panel<UIStatisticsPanel>(); },
        [this] { return _uiManager->Panel<UIComfortPanel>(); },
        [this] { return _uiManager->Panel<UIKeyHelpPanel>(); },
    };
    for (std::size_t i = 0; i < _comfortButtons.size(); ++i) {
        // Looked up once, during Init, so the target panels must be registered with the UI manager
        // by then. The click handler keeps the pointer, so the panel must also outlive this
        // subscription.
        UIPanelBase* panel = panels[i]();
        _comfortButtons[i]->SetActive(panel != nullptr);
        if (panel != nullptr) {
            _clicks.Add(_comfortButtons[i]->onClick.Subscribe([this, panel] {
                _uiManager->ButtonClickSound();
                panel->Open();
            }));
        }
    }
}

// Reads the privacy-policy button's active flag, so it has to run after that flag is set.
void UISettingsPanel::PlaceComfortButtons() {
    const float top =
        _privacyPolicyButton->ActiveSelf() ? COMFORT_ROW_WITH_PRIVACY : COMFORT_ROW_WITHOUT_PRIVACY;
    for (std::size_t i = 0; i < _comfortButtons.size(); ++i) {
        const float column = i % 2 == 0 ? -COMFORT_COLUMN : COMFORT_COLUMN;
        // Integer division gives the row and the remainder the column. Index 3 lands in the right
        // column of row 1: with the privacy button shown, y is -390 - 95 = -485, otherwise -385. A
        // hidden button keeps its slot, so the others do not move up.
        _comfortButtons[i]->AnchoredPosition = {column, top - COMFORT_ROW_PITCH * static_cast<float>(i / 2)};
    }
}

void UISettingsPanel::WireTitleGesture() {
    _clicks.Add(_titleTrigger->onPress.Subscribe([this] { _titleDown = true; }));
    _clicks.Add(_titleTrigger->onRelease.Subscribe([this] { _titleDown = false; }));
}

void UISettingsPanel::Open() {
    UITitledPanel::Open();
    WireToggles();
    _achievementsButton->SetActive(_services.gameServices.IsSignedIn());
    _privacyPolicyButton->SetActive(!_services.privacyPolicyUrl.empty());
    PlaceComfortButtons();
    // A hold cut short by closing the panel must not carry on when it opens again.
    _titleDown = false;
    _time = 0;
}

// Also the handler for language changes, so it only redraws: switching the language from here
// would raise the event again.
void UISettingsPanel::RefreshTexts() {
    UITitledPanel::RefreshTexts();
    const struct {
        UIToggle* toggle;
        const char* term;
    } rows[] = {{_soundToggle, "Settings/sound"},
                {_vibrationToggle, "Settings/vibration"},
                {_analyticsToggle, "Settings/analytics"}};
    for (const auto& row : rows) {
        row.toggle->SetLabel(Translate(row.term));
    }
    // Found by the child name "Text" and used without a check, so wide buttons must keep a caption
    // node of that name.
    static_cast<Engine::Text*>(_achievementsButton->Find("Text"))
        ->SetText(Translate("Settings/achievements"));
    static_cast<Engine::Text*>(_privacyPolicyButton->Find("Text"))
        ->SetText(Translate("Settings/privacy_policy"));
    const char* comfortTerms[] = {"Settings/saves", "Settings/statistics", "Settings/comfort",
                                  "Settings/key_help"};
    for (std::size_t i = 0; i < _comfortButtons.size(); ++i) {
        UIBuilder::SetLabel(*_comfortButtons[i], Translate(comfortTerms[i]));
    }
    _languageTab->Refresh();
    _graphicsTab->Refresh();
    _gameServicesButton->UpdateVisual(_services.gameServices.IsSignedIn());
}

void UISettingsPanel::Update(float dt) {
    UITitledPanel::Update(dt);
    if (!_titleDown) {
        // Clearing the time on release means that several short presses never add up to a hold.
        _time = 0;
        return;
    }
    _time += dt;
    // Strictly greater: with steps of 0.5, ten steps reach 5.0 and do nothing, and the eleventh
    // copies the id.
    if (_time > COPY_HOLD_SECONDS) {
        // Ends the hold although the title is still pressed, so one press copies once; the next
        // copy needs a new press.
        _titleDown = false;
        _time = 0;
        CopyUserId();
    }
}

// The info panel tells the player about the copy; no callbacks are passed because nothing follows
// from closing it.
void UISettingsPanel::CopyUserId() {
    _services.device.SetClipboardText(_services.backend.UserId());
    Engine::Log::Info("UserId Copied");
    _uiManager->InfoPanel().Open("user_id_copied", "close", "", nullptr, nullptr);
}

} // namespace Brannok::UI
