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
#include "ui/version/UINewVersionPanel.h"
#include "ui/version/UIUpdatesPanel.h"

namespace Brannok::UI {

namespace {

// Where the two buttons sit in the cave screen's heads-up display (hidden with it by the eye): under the
// key strip and the pickaxe, above the quick slots' caption, beside the level-up button.
constexpr Engine::Vec2 SETTINGS_BUTTON_POSITION{-255, -215};
constexpr Engine::Vec2 LEADERBOARDS_BUTTON_POSITION{255, -215};

// Opens the store page, or nothing when the game has none.
std::function<void()> StorePageOpener(const GameScene& scene, Device::DeviceServices& device) {
    const std::string url = scene.Config().StoreUrl;
    if (url.empty()) {
        return nullptr;
    }
    return [url, &device] { device.OpenUrl(url); };
}

// The ids of every achievement the content defines, in table order, for the achievements panel.
UIAchievementsPanel::Definitions AchievementIds(const GameContent& content) {
    return [&content] {
        std::vector<std::string> ids;
        for (const AchievementData& achievement : content.Achievements().Achievements) {
            ids.push_back(achievement.Id);
        }
        return ids;
    };
}

} // namespace

void ServicesScreenSetup::Register(UIManager& uiManager, GameScene& scene, Device::DeviceServices& device) {
    const Sdk::LocalGameServices& profile = scene.GameServices().Profile();
    uiManager.AddPanel(std::make_unique<UILeaderboardsPanel>(profile));
    uiManager.AddPanel(std::make_unique<UIAchievementsPanel>(profile, AchievementIds(scene.Content())));
    RegisterSettingsPanel(uiManager, scene, device);
    uiManager.AddPanel(std::make_unique<UIReviewPanel>(StorePageOpener(scene, device)));
    uiManager.AddPanel(
        std::make_unique<UIUpdatesPanel>(scene.VersionUpdates(), Engine::Application::Version()));
    uiManager.AddPanel(std::make_unique<UINewVersionPanel>(StorePageOpener(scene, device)));
    auto& sponsor = uiManager.AddPanel(std::make_unique<UISponsorAdPanel>());
    scene.SponsorAds().SetPresenter(&sponsor);
}

void ServicesScreenSetup::RegisterSettingsPanel(UIManager& uiManager, GameScene& scene,
                                                Device::DeviceServices& device) {
    UISettingsPanel::Services services{scene.Analytics(),
                                       scene.GameServices(),
                                       scene.Backend(),
                                       device,
                                       scene.Config().PrivacyPolicyUrl,
                                       [&uiManager] { uiManager.Panel<UIAchievementsPanel>()->Open(); },
                                       [&uiManager] { uiManager.Panel<UILeaderboardsPanel>()->Open(); }};
    uiManager.AddPanel(std::make_unique<UISettingsPanel>(std::move(services)));
}

void ServicesScreenSetup::AfterInit(UIManager& uiManager, GameScene& scene, UICaveScreen& caveScreen) {
    AddSettingsButton(uiManager, caveScreen);
    AddLeaderboardsButton(uiManager, caveScreen);
    SetReviewHook(uiManager, scene);
    ShowVersionPanels(uiManager, scene);
}

void ServicesScreenSetup::AddSettingsButton(UIManager& uiManager, UICaveScreen& caveScreen) {
    Engine::Node& hud = *caveScreen.Find("Hud");
    auto open = [&uiManager] {
        uiManager.ButtonClickSound();
        uiManager.Panel<UISettingsPanel>()->Open();
    };
    hud.Add<UICaveServiceButton>("SettingsButton", "CaveScreen/settings", uiManager.GetLocalization(), open)
        .AnchoredPosition = SETTINGS_BUTTON_POSITION;
}

void ServicesScreenSetup::AddLeaderboardsButton(UIManager& uiManager, UICaveScreen& caveScreen) {
    Engine::Node& hud = *caveScreen.Find("Hud");
    auto open = [&uiManager] {
        uiManager.ButtonClickSound();
        uiManager.Panel<UILeaderboardsPanel>()->Open();
    };
    hud.Add<UICaveServiceButton>("LeaderboardsButton", "CaveScreen/leaderboards", uiManager.GetLocalization(),
                                 open)
        .AnchoredPosition = LEADERBOARDS_BUTTON_POSITION;
}

void ServicesScreenSetup::SetReviewHook(UIManager& uiManager, GameScene& scene) {
    scene.Manager().CaveProgression.ShowReviewPanel = [&uiManager] {
        uiManager.Panel<UIReviewPanel>()->Show();
    };
}

void ServicesScreenSetup::ShowVersionPanels(UIManager& uiManager, GameScene& scene) {
    const GameState& state = scene.Manager().GameState();
    const std::string installed = Engine::Application::Version();
    if (state.PlayerState.CaveStates.size() > 1 && state.ViewedVersionUpdate != installed) {
        uiManager.Panel<UIUpdatesPanel>()->Show();
    }
    if (Helpers::VersionCheck::IsBigger(scene.Backend().AppVersion(), installed)) {
        uiManager.Panel<UINewVersionPanel>()->Show();
    }
}

} // namespace Brannok::UI
