#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/panels/UITitledPanel.h"

namespace Device {
class DeviceServices;
}

namespace Brannok {
class AnalyticsManager;
class BackendManager;
class GameServicesManager;
} // namespace Brannok

namespace Brannok::UI {

class UIGameServicesButton;
class UIGraphicsSelectionTab;
class UILanguageSelectionTab;
class UIToggle;

// The settings: sound, vibration and analytics switches, graphics quality and language rows, the
// achievements button (shown only to a player signed in to the game services), the game-services button,
// the privacy-policy button (shown when its address is set), and four buttons to the save and backups,
// statistics, comfort settings and key help panels (each shown when its panel is in the game). Holding the
// title for 5 seconds copies the player's backend user id to the clipboard. The switches change the state at
// once; the next save keeps them.
class UISettingsPanel : public UITitledPanel {
public:
    // Seconds the title must be held to copy the user id.
    static constexpr float COPY_HOLD_SECONDS = 5.0f;

    // What the panel works with; all must outlive it.
    struct Services {
        AnalyticsManager& analytics;
        GameServicesManager& gameServices;
        BackendManager& backend;
        Device::DeviceServices& device;
        std::string privacyPolicyUrl;           // empty hides the privacy-policy button
        std::function<void()> openAchievements; // the achievements panel
        std::function<void()> openLeaderboards; // the leaderboards panel
    };

    // Builds the hidden panel.
    explicit UISettingsPanel(Services services);
    ~UISettingsPanel() override;

    // Initialises the language tab, then the graphics tab, and wires every control.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Shows the switches as the state has them and the achievements button only when signed in.
    void Open() override;
    // Counts the title hold while shown.
    void Update(float dt) override;

    // The sound switch.
    UIToggle& SoundToggle() const { return *_soundToggle; }
    // The vibration switch.
    UIToggle& VibrationToggle() const { return *_vibrationToggle; }
    // The analytics switch.
    UIToggle& AnalyticsToggle() const { return *_analyticsToggle; }
    // The language row.
    UILanguageSelectionTab& LanguageTab() const { return *_languageTab; }
    // The graphics row.
    UIGraphicsSelectionTab& GraphicsTab() const { return *_graphicsTab; }
    // Seconds the title has been held.
    float TitleHeldSeconds() const { return _time; }

protected:
    // Sets every label in the current language.
    void RefreshTexts() override;

private:
    UIToggle& AddToggleRow(const char* name, float y);
    Engine::Button& AddWideButton(const char* name, float y, Engine::Color color);
    // Sets the switches to the state's values with their click handlers.
    void WireToggles();
    void WireButtons();
    void WireComfortButtons();
    // Puts the comfort buttons in two columns under the last wide button shown.
    void PlaceComfortButtons();
    void WireTitleGesture();
    void CopyUserId();

    Services _services;
    UIToggle* _soundToggle = nullptr;
    UIToggle* _vibrationToggle = nullptr;
    UIToggle* _analyticsToggle = nullptr;
    UILanguageSelectionTab* _languageTab = nullptr;
    UIGraphicsSelectionTab* _graphicsTab = nullptr;
    UIGameServicesButton* _gameServicesButton = nullptr;
    Engine::Button* _achievementsButton = nullptr;
    Engine::Button* _privacyPolicyButton = nullptr;
    Engine::Button* _titleTrigger = nullptr;
    std::vector<Engine::Button*> _comfortButtons; // saves, statistics, comfort, key help
    Engine::Subscription _languageChanged;
    bool _titleDown = false;
    float _time = 0;
};

} // namespace Brannok::UI
