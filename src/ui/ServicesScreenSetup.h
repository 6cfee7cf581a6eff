#pragma once

namespace Device {
class DeviceServices;
}

namespace Brannok {
class GameScene;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

class UICaveScreen;

// Puts the online-services panels into the game: settings, review, leaderboards, achievements, the
// new-version and updates panels and the sponsor card of the rewarded ads; then the cave screen's settings
// and leaderboards buttons, the level-up's review panel and the version panels due at start. The
// achievements panel lists every achievement of the content; the leaderboard scores are the progression
// rules' (with the content's leaderboard ids).
class ServicesScreenSetup {
public:
    // Before UIManager::Init: registers the panels and makes the sponsor card the ads' presenter. The
    // scene and the device services must outlive the interface.
    static void Register(UIManager& uiManager, GameScene& scene, Device::DeviceServices& device);
    // After UIManager::Init: the cave screen's buttons, the hooks and the version panels.
    static void AfterInit(UIManager& uiManager, GameScene& scene, UICaveScreen& caveScreen);
    // The updates panel for a returning player who has not seen this version's, then the new-version panel
    // when the published version is higher than the installed one.
    static void ShowVersionPanels(UIManager& uiManager, GameScene& scene);

private:
    static void RegisterSettingsPanel(UIManager& uiManager, GameScene& scene, Device::DeviceServices& device);
    // The settings and leaderboards buttons, each in a tab the buttons' tutorial reveals.
    static void AddSettingsButton(UIManager& uiManager, GameScene& scene, UICaveScreen& caveScreen);
    static void AddLeaderboardsButton(UIManager& uiManager, GameScene& scene, UICaveScreen& caveScreen);
    static void SetReviewHook(UIManager& uiManager, GameScene& scene);
};

} // namespace Brannok::UI
