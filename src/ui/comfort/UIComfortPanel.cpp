/*
 * Lays out a column of setting rows and links each control to the ComfortSettings the panel owns.
 * The constructor creates the settings and the nodes, Init subscribes the handlers, and Open reads
 * the stored values again before the base class shows the window. A click goes to a setter of the
 * settings, and the texts or numbers that depend on it are then refreshed. The confirmation
 * switches come from one table, which ties an action to its node name and label term.
 */
#include "ui/comfort/UIComfortPanel.h"

#include "core/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/DisplayMode.h"
#include "platform/engine/Text.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/comfort/UIKeyHelpPanel.h"
#include "ui/settings/UISelectionRow.h"
#include "ui/widgets/UIToggle.h"

namespace Brannok::UI {

namespace {

using Notation = Helpers::NumberToString::Notation;

constexpr Engine::Vec2 WINDOW_SIZE{640, 860};
constexpr Engine::Vec2 ROW_SIZE{560, 80};
constexpr float TOP_ROW = 290;
// The rows above are text size (0), notation (1), reduced motion (2) and the three questions (3 to
// 5). One more DestructiveAction would take row 6, so this number has to move together with
// ACTION_COUNT.
constexpr int FULLSCREEN_ROW = 6;
constexpr float ROW_PITCH = 88;

// The term of each text size step.
constexpr const char* TEXT_SIZE_TERMS[ComfortSettings::TEXT_SIZE_COUNT] = {
    "Comfort/text_size_normal", "Comfort/text_size_large", "Comfort/text_size_largest"};

// The switch of each question and its label term.
constexpr struct {
    // Its numeric value is used twice, as the index into _confirmationToggles and as the row
    // offset from 3, so the values must run from 0 without gaps.
    DestructiveAction action;
    const char* name;
    const char* term;
} CONFIRMATIONS[] = {
    {DestructiveAction::DeleteItem, "ConfirmDeleteItem", "Comfort/confirm_delete_item"},
    {DestructiveAction::Sell, "ConfirmSell", "Comfort/confirm_sell"},
    {DestructiveAction::Rebirth, "ConfirmRebirth", "Comfort/confirm_rebirth"},
};

// Rows count downwards: row 0 lies at 290, row 1 at 202 and row 6 at 290 - 6 * 88 = -238.
float RowY(int row) {
    return TOP_ROW - ROW_PITCH * static_cast<float>(row);
}

} // namespace

UIComfortPanel::UIComfortPanel(Engine::Prefs& prefs)
    : UITitledPanel(NAME, WINDOW_SIZE, "Comfort/title"), _settings(std::make_unique<ComfortSettings>(prefs)) {
    Engine::Node& window = Window();
    _textSizeRow = &window.Add<UISelectionRow>("TextSizeRow");
    _textSizeRow->AnchoredPosition = {0, RowY(0)};
    _notationRow = &window.Add<UISelectionRow>("NotationRow");
    _notationRow->AnchoredPosition = {0, RowY(1)};
    _reducedMotionToggle = &AddToggle("ReducedMotion", RowY(2));
    for (const auto& confirmation : CONFIRMATIONS) {
        _confirmationToggles[static_cast<std::size_t>(confirmation.action)] =
            &AddToggle(confirmation.name, RowY(3 + static_cast<int>(confirmation.action)));
    }
    _fullscreenToggle = &AddToggle("Fullscreen", RowY(FULLSCREEN_ROW));
    // The position is a placeholder; Open sets the real one, which depends on whether the full
    // screen row is shown.
    _keyHelpButton =
        &UIBuilder::AddButton(window, "KeyHelpButton", "", {0, 0}, {560, 84}, UIArt::BUTTON_BLUE);
}

UIComfortPanel::~UIComfortPanel() = default;

UIToggle& UIComfortPanel::AddToggle(const char* name, float y) {
    Engine::Node& row = Window().Add<Engine::Node>(std::string(name) + "Row");
    row.Size = ROW_SIZE;
    row.AnchoredPosition = {0, y};
    return row.Add<UIToggle>(std::string(name) + "Toggle", row.Size);
}

void UIComfortPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    UITitledPanel::Init(gameManager, uiManager);
    WireRows();
    WireToggles();
    _clicks.Add(_keyHelpButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        if (auto* help = _uiManager->Panel<UIKeyHelpPanel>()) {
            help->Open();
        }
    }));
    // Full screen can also change outside this panel, so an open panel reads it again. A closed
    // one needs nothing, as Open does the same.
    _fullscreenChanged = Engine::DisplayMode::OnChanged([this](bool) {
        if (IsOpened()) {
            WireToggles();
        }
    });
    RefreshTexts();
}

void UIComfortPanel::WireRows() {
    auto stepTextSize = [this](int by) {
        const int count = ComfortSettings::TEXT_SIZE_COUNT;
        // Adding count keeps the left side of % from going negative; in C++ -1 % 3 is -1, which is
        // no valid step. Back from step 0 gives (0 - 1 + 3) % 3 = 2, and forward from step 2 gives
        // (2 + 1 + 3) % 3 = 0.
        const int next = (static_cast<int>(_settings->GetTextSize()) + by + count) % count;
        _settings->SetTextSize(static_cast<TextSize>(next));
        RefreshTexts();
    };
    _clicks.Add(_textSizeRow->NextButton().onClick.Subscribe([stepTextSize] { stepTextSize(1); }));
    _clicks.Add(_textSizeRow->PreviousButton().onClick.Subscribe([stepTextSize] { stepTextSize(-1); }));
    // Two notations: either arrow switches to the other.
    auto switchNotation = [this] {
        _settings->SetNumberNotation(_settings->NumberNotation() == Notation::Suffixes ? Notation::Scientific
                                                                                       : Notation::Suffixes);
        // The setter has to come first: whatever these events cause to be redrawn should already
        // find the new notation.
        ShowNumbersAgain();
        RefreshTexts();
    };
    _clicks.Add(_notationRow->NextButton().onClick.Subscribe(switchNotation));
    _clicks.Add(_notationRow->PreviousButton().onClick.Subscribe(switchNotation));
}

// Runs in Init, on each Open and on a full screen change while open, because the toggle's Init is
// what passes it the stored value. The handler is handed over anew each time along with the value.
void UIComfortPanel::WireToggles() {
    _reducedMotionToggle->Init(_settings->ReducedMotion(), [this] {
        _uiManager->ButtonClickSound();
        _settings->SetReducedMotion(_reducedMotionToggle->Value());
    });
    for (const auto& confirmation : CONFIRMATIONS) {
        UIToggle& toggle = ConfirmationToggle(confirmation.action);
        // The handler outlives the loop, so it copies the action and refers to the toggle node
        // itself, which belongs to the panel's window.
        toggle.Init(_settings->Asks(confirmation.action), [this, &toggle, action = confirmation.action] {
            _uiManager->ButtonClickSound();
            _settings->SetAsks(action, toggle.Value());
        });
    }
    _fullscreenToggle->Init(ComfortSettings::Fullscreen(), [this] {
        _uiManager->ButtonClickSound();
        _settings->SetFullscreen(_fullscreenToggle->Value());
    });
}

void UIComfortPanel::Open() {
    WireToggles();
    // Without a window (a headless run) there is no full screen to switch; the key help button moves up.
    const bool window = ComfortSettings::CanSwitchFullscreen();
    // The parent is the row node that AddToggle made around the toggle, so the whole row goes and
    // not just the switch.
    _fullscreenToggle->Parent()->SetActive(window);
    // With a window the button takes row 7, at -326 - 10 = -336; without one it takes the free row
    // 6, at -238 - 10 = -248.
    _keyHelpButton->AnchoredPosition = {0, RowY(window ? FULLSCREEN_ROW + 1 : FULLSCREEN_ROW) - 10};
    UITitledPanel::Open();
}

// Raises the change events with the current values, so listeners are told again although the state
// itself is not touched.
void UIComfortPanel::ShowNumbersAgain() const {
    const PlayerState& player = _gameManager->GameState().PlayerState;
    _gameManager->onMoneyChanged.Raise(player.Money);
    _gameManager->onExperienceChanged.Raise(player.Experience);
    _gameManager->onRebirthPointsChanged.Raise(player.RebirthPoints);
    _gameManager->onKeyChanged.Raise();
}

void UIComfortPanel::RefreshTexts() {
    UITitledPanel::RefreshTexts();
    _textSizeRow->Label().SetText(Translate("Comfort/text_size"));
    // The enum value is the index, so TEXT_SIZE_TERMS must keep the order of TextSize.
    _textSizeRow->Value().SetText(Translate(TEXT_SIZE_TERMS[static_cast<int>(_settings->GetTextSize())]));
    _notationRow->Label().SetText(Translate("Comfort/notation"));
    // A sample number takes the place of a name for the notation, so the row demonstrates the
    // choice and needs no term of its own.
    _notationRow->Value().SetText(Helpers::NumberToString::Convert(1500000));
    _reducedMotionToggle->SetLabel(Translate("Comfort/reduced_motion"));
    for (const auto& confirmation : CONFIRMATIONS) {
        ConfirmationToggle(confirmation.action).SetLabel(Translate(confirmation.term));
    }
    _fullscreenToggle->SetLabel(Translate("Comfort/fullscreen"));
    UIBuilder::SetLabel(*_keyHelpButton, Translate("Comfort/key_help"));
}

} // namespace Brannok::UI
