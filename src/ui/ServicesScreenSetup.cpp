/*
 * Builds the service panels out of the scene's services and connects buttons and game events to
 * them. Register hands each panel to the UIManager; AfterInit then adds two cave screen buttons,
 * sets the review hook and shows the version panels that are due. Buttons and hooks look a panel
 * up by its type at the moment they fire, so they hold no panel pointers, but the panel must have
 * been registered by then. Many callbacks capture the UIManager, content or device services by
 * reference, so those objects have to outlive the interface.
 */
#include "ui/ServicesScreenSetup.h"

#include <memory>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "core/GameScene.h"
#include "core/helpers/VersionCheck.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Application.h"
#include "services/BackendManager.h"
#include "services/GameServicesManager.h"
#include "services/SponsorRewardedAds.h"
#include "ui/UIManager.h"
#include "ui/ads/UISponsorAdPanel.h"
#include "ui/cave/UICaveScreen.h"
#include "ui/cave/UICaveServiceButton.h"
#include "ui/gameservices/UIAchievementsPanel.h"
#include "ui/gameservices/UILeaderboardsPanel.h"
#include "ui/review/UIReviewPanel.h"
#include "ui/settings/UISettingsPanel.h"
#include "ui/tutorials/UITutorialTab.h"
#include "ui/version/UINewVersionPanel.h"
#include "ui/version/UIUpdatesPanel.h"

namespace Brannok::UI {

namespace {

// Where the two buttons sit in the cave screen's heads-up display (hidden with it by the eye), above the
// quick slots' caption; until their tutorial they wait off screen at the sides.
constexpr Engine::Vec2 SETTINGS_BUTTON_POSITION{-255, -235};
constexpr Engine::Vec2 LEADERBOARDS_BUTTON_POSITION{255, -235};
// Distance from the centre line; AddButtonTab gives it the sign of the side the button sits on.
constexpr float OFF_SCREEN_X = 620;
// Both tabs carry this one id, so they follow the same tutorial.
constexpr const char* MAIN_BUTTONS_TUTORIAL = "main_buttons_tutorial";

// A tab of the buttons' tutorial at a spot of the heads-up display, placed as the tutorial's state says.
UITutorialTab& AddButtonTab(UICaveScreen& caveScreen, const GameManager& gameManager, const std::string& name,
                            Engine::Vec2 position) {
    // The cave screen must already hold a node named "Hud", because the result is dereferenced at
    // once.
    Engine::Node& hud = *caveScreen.Find("Hud");
    // A tab hides on its own side: the settings tab at x -255 waits at -620, the leaderboards tab
    // at 255 waits at 620. Its y is the same in both places, so the two spots differ only
    // sideways.
    const float hiddenX = position.x < 0 ? -OFF_SCREEN_X : OFF_SCREEN_X;
    auto& tab =
        hud.Add<UITutorialTab>(name, MAIN_BUTTONS_TUTORIAL, position, Engine::Vec2{hiddenX, position.y});
    tab.Size = UICaveServiceButton::SIZE;
    tab.Init(gameManager);
    return tab;
}

// Opens the store page and tells whether it was opened; none when the game has no store page.
std::function<bool()> StorePageOpener(const GameScene& scene, Device::DeviceServices& device) {
    // Copied, so the returned function keeps its own address text; the device services are held by
    // reference.
    const std::string url = scene.Config().StoreUrl;
    if (url.empty()) {
        // An empty function stands for "no store page", which callers can test before calling.
        return nullptr;
    }
    return [url, &device] { return device.OpenUrl(url); };
}

// The same for a panel that does not need to know whether the page opened.
std::function<void()> StorePageLink(const GameScene& scene, Device::DeviceServices& device) {
    std::function<bool()> open = StorePageOpener(scene, device);
    // Without this test the wrapper below would count as a valid function even with no store page,
    // and calling it would invoke an empty std::function, which throws.
    if (!open) {
        return nullptr;
    }
    return [open] { open(); };
}

// The ids of every achievement the content defines, in table order, for the achievements panel.
UIAchievementsPanel::Definitions AchievementIds(const GameContent& content) {
    // The list is built anew on each call from the content, which is captured by reference and
    // must stay alive as long as the panel can ask.
    return [&content] {
        std::vector<std::string> ids;
        for (const AchievementData& achievement : content.Achievements().Achievements) {
            ids.push_back(achievement.Id);
        }
        return ids;
    };
}

// The ids of the two leaderboards the content names, cave level first.
UILeaderboardsPanel::Boards LeaderboardIds(const GameContent& content) {
    return [&content] {
        return std::vector<std::string>{content.Achievements().CaveLevelLeaderboard,
                                        content.Achievements().RebirthCountLeaderboard};
    };
}

} // namespace

void ServicesScreenSetup::Register(UIManager& uiManager, GameScene& scene, Device::DeviceServices& device) {
    // The leaderboards and achievements panels share this one local profile.
    const Sdk::LocalGameServices& profile = scene.GameServices().Profile();
    uiManager.AddPanel(std::make_unique<UILeaderboardsPanel>(profile, scene.Leaderboards(),
                                                             LeaderboardIds(scene.Content())));
    uiManager.AddPanel(std::make_unique<UIAchievementsPanel>(profile, AchievementIds(scene.Content())));
    RegisterSettingsPanel(uiManager, scene, device);
    // The review panel takes the opener that reports success, while the new-version panel below
    // takes the one that drops the result.
    uiManager.AddPanel(std::make_unique<UIReviewPanel>(StorePageOpener(scene, device)));
    uiManager.AddPanel(
        std::make_unique<UIUpdatesPanel>(scene.VersionUpdates(), Engine::Application::Version()));
    uiManager.AddPanel(std::make_unique<UINewVersionPanel>(StorePageLink(scene, device)));
    // The manager takes ownership and AddPanel returns the panel itself, so the presenter pointer
    // set next is valid only while the manager keeps that panel.
    auto& sponsor = uiManager.AddPanel(std::make_unique<UISponsorAdPanel>());
    scene.SponsorAds().SetPresenter(&sponsor);
}

void ServicesScreenSetup::RegisterSettingsPanel(UIManager& uiManager, GameScene& scene,
                                                Device::DeviceServices& device) {
    // These values are matched by position, so their order must follow the fields of
    // UISettingsPanel::Services. The last two open the achievements and leaderboards panels, in
    // that order.
    UISettingsPanel::Services services{scene.Analytics(),
                                       scene.GameServices(),
                                       scene.Backend(),
                                       device,
                                       scene.Config().PrivacyPolicyUrl,
                                       [&uiManager] { uiManager.Panel<UIAchievementsPanel>()->Open(); },
                                       [&uiManager] { uiManager.Panel<UILeaderboardsPanel>()->Open(); }};
    uiManager.AddPanel(std::make_unique<UISettingsPanel>(std::move(services)));
}

// Register must have run before this, since ShowVersionPanels uses its panels immediately, while
// the buttons and the review hook reach theirs only when triggered.
void ServicesScreenSetup::AfterInit(UIManager& uiManager, GameScene& scene, UICaveScreen& caveScreen) {
    AddSettingsButton(uiManager, scene, caveScreen);
    AddLeaderboardsButton(uiManager, scene, caveScreen);
    SetReviewHook(uiManager, scene);
    ShowVersionPanels(uiManager, scene);
}

void ServicesScreenSetup::AddSettingsButton(UIManager& uiManager, GameScene& scene,
                                            UICaveScreen& caveScreen) {
    auto open = [&uiManager] {
        uiManager.ButtonClickSound();
        uiManager.Panel<UISettingsPanel>()->Open();
    };
    // The button is a child of its tab, so it moves with the tab when the tutorial reveals it.
    AddButtonTab(caveScreen, scene.Manager(), "SettingsTab", SETTINGS_BUTTON_POSITION)
        .Add<UICaveServiceButton>("SettingsButton", "CaveScreen/settings", uiManager.GetLocalization(), open);
}

void ServicesScreenSetup::AddLeaderboardsButton(UIManager& uiManager, GameScene& scene,
                                                UICaveScreen& caveScreen) {
    auto open = [&uiManager] {
        uiManager.ButtonClickSound();
        uiManager.Panel<UILeaderboardsPanel>()->Open();
    };
    AddButtonTab(caveScreen, scene.Manager(), "LeaderboardsTab", LEADERBOARDS_BUTTON_POSITION)
        .Add<UICaveServiceButton>("LeaderboardsButton", "CaveScreen/leaderboards",
                                  uiManager.GetLocalization(), open);
}

void ServicesScreenSetup::SetReviewHook(UIManager& uiManager, GameScene& scene) {
    // The progression rules call this hook without knowing the interface; assigning it replaces
    // whatever hook was there.
    scene.Manager().CaveProgression.ShowReviewPanel = [&uiManager] {
        uiManager.Panel<UIReviewPanel>()->Show();
    };
}

// The two checks are independent, so both panels can be shown in one start, the new-version panel
// second.
void ServicesScreenSetup::ShowVersionPanels(UIManager& uiManager, GameScene& scene) {
    const GameState& state = scene.Manager().GameState();
    const std::string installed = Engine::Application::Version();
    // More than one cave state marks a returning player. The versions are compared for plain
    // inequality: with 1.2 viewed and 1.3 installed the panel shows, with 1.3 viewed it does not.
    if (state.PlayerState.CaveStates.size() > 1 && state.ViewedVersionUpdate != installed) {
        uiManager.Panel<UIUpdatesPanel>()->Show();
    }
    // The published version goes first; when it equals the installed one it is not bigger and no
    // panel appears.
    if (Helpers::VersionCheck::IsBigger(scene.Backend().AppVersion(), installed)) {
        uiManager.Panel<UINewVersionPanel>()->Show();
    }
}

} // namespace Brannok::UI
