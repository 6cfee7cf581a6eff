#include "ui/tutorials/TutorialScene.h"

#include <set>

#include "platform/engine/Button.h"
#include "platform/engine/Runtime.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/cave/UICaveDepthBar.h"
#include "ui/cave/UICaveScreen.h"
#include "ui/cave/UIQuickSlotsTab.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/tutorials/UISpotlightTutorial.h"
#include "ui/tutorials/UITutorialTab.h"

namespace Brannok::UI {

namespace {

// The one-time tutorials of the game, in the order a new player meets them.
constexpr const char* TUTORIAL_IDS[] = {
    "top_panel_tutorial", "main_buttons_tutorial",    "cave_upgrade_tutorial",
    "key_panel_tutorial", "change_key_tutorial",      "navigation_panel_tutorial",
    "inventory_tutorial", "upgrades_tutorial",        "shop_tutorial",
    "tasks_tutorial",     "quick_slots_tab_tutorial", "rune_panel_tutorial",
    "rebirth_tutorial",   "depth_bar_tutorial",
};

Engine::Node* FindTab(const Engine::Node& node, const std::string& id) {
    for (const auto& child : node.Children()) {
        if (auto* tab = dynamic_cast<UITutorialTab*>(child.get());
            tab != nullptr && tab->TutorialId() == id && !tab->IsDestroyed()) {
            return tab;
        }
        if (Engine::Node* found = FindTab(*child, id)) {
            return found;
        }
    }
    return nullptr;
}

// The first element revealed by the tutorial, else the cave-screen element it explains (null when the
// feature it explains is not in the game yet).
UISpotlightTutorial::TargetFinder Target(UIManager& uiManager, const std::string& id) {
    return [&uiManager, id]() -> Engine::Node* {
        if (Engine::Node* tab = FindTab(uiManager, id)) {
            return tab;
        }
        auto* cave = uiManager.ScreenAs<UICaveScreen>(NavigationButtonType::Cave);
        if (cave == nullptr) {
            return nullptr;
        }
        if (id == "cave_upgrade_tutorial") {
            return &cave->UpCaveButton();
        }
        if (id == "quick_slots_tab_tutorial") {
            return &cave->QuickSlotsTab();
        }
        if (id == "depth_bar_tutorial") {
            return &cave->DepthBar();
        }
        return nullptr;
    };
}

} // namespace

std::string TutorialScene::BubbleText(const UIManager& uiManager, const std::string& tutorialId) {
    return uiManager.GetLocalization().Translate("Tutorials/" + tutorialId);
}

void TutorialScene::Build(UIManager& uiManager) {
    Engine::Node& layer = uiManager.Tutorials();
    UINavigationPanel& bar = uiManager.NavigationPanel();
    std::set<std::string> present;
    for (const auto& child : layer.Children()) {
        if (const auto* tutorial = dynamic_cast<const TutorialBase*>(child.get())) {
            present.insert(tutorial->TutorialId());
        }
    }
    for (const std::string id : TUTORIAL_IDS) {
        if (present.contains(id)) {
            continue;
        }
        UINavigationButton* unlock = nullptr;
        for (int i = 0; i < NAVIGATION_BUTTON_COUNT; ++i) {
            UINavigationButton& button = bar.Button(static_cast<NavigationButtonType>(i));
            if (id == UINavigationButton::UnlockTutorialId(button.Type())) {
                unlock = &button;
            }
        }
        UISpotlightTutorial::TargetFinder target = Target(uiManager, id);
        if (unlock != nullptr) {
            target = [unlock]() -> Engine::Node* { return unlock; };
        }
        layer.Add<UISpotlightTutorial>(id, BubbleText(uiManager, id), std::move(target), unlock);
    }
}

} // namespace Brannok::UI
