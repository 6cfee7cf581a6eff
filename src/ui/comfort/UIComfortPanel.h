#pragma once

#include <array>
#include <memory>

#include "ui/comfort/ComfortSettings.h"
#include "ui/panels/UITitledPanel.h"

namespace Engine {
class Button;
class Prefs;
} // namespace Engine

namespace Brannok::UI {

class UISelectionRow;
class UIToggle;

// The comfort settings, opened from the settings panel: text size (three steps) and number notation rows,
// switches for reduced motion, for each question before a destructive action and for full screen (only
// when there is a window), and the button to the key help. It owns the ComfortSettings, so they are read
// and applied when the interface is built; every change applies at once and is kept in the preferences.
class UIComfortPanel : public UITitledPanel {
public:
    // Name of the panel node.
    static constexpr const char* NAME = "ComfortPanel";

    // Builds the hidden panel over the device-wide preferences (which must outlive it), applying the
    // settings they hold.
    explicit UIComfortPanel(Engine::Prefs& prefs);
    ~UIComfortPanel() override;

    // Wires every control.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Shows the controls as the settings stand (full screen only with a window).
    void Open() override;

    // The settings the panel changes.
    ComfortSettings& Settings() const { return *_settings; }
    // The text size row.
    UISelectionRow& TextSizeRow() const { return *_textSizeRow; }
    // The number notation row.
    UISelectionRow& NotationRow() const { return *_notationRow; }
    // The reduced motion switch.
    UIToggle& ReducedMotionToggle() const { return *_reducedMotionToggle; }
    // The switch of the question before the action.
    UIToggle& ConfirmationToggle(DestructiveAction action) const {
        return *_confirmationToggles[static_cast<std::size_t>(action)];
    }
    // The full screen switch.
    UIToggle& FullscreenToggle() const { return *_fullscreenToggle; }
    // The button that opens the key help.
    Engine::Button& KeyHelpButton() const { return *_keyHelpButton; }

protected:
    // Sets every label and value in the current language.
    void RefreshTexts() override;

private:
    UIToggle& AddToggle(const char* name, float y);
    void WireRows();
    void WireToggles();
    // The numbers on screen follow a new notation at once.
    void ShowNumbersAgain() const;

    std::unique_ptr<ComfortSettings> _settings;
    UISelectionRow* _textSizeRow = nullptr;
    UISelectionRow* _notationRow = nullptr;
    UIToggle* _reducedMotionToggle = nullptr;
    std::array<UIToggle*, ConfirmationSettings::ACTION_COUNT> _confirmationToggles{};
    UIToggle* _fullscreenToggle = nullptr;
    Engine::Button* _keyHelpButton = nullptr;
    Engine::Subscription _fullscreenChanged;
};

} // namespace Brannok::UI
