#include "ui/tutorials/TutorialScene.h"

#include <map>
#include <set>

#include "platform/engine/Runtime.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/tutorials/UISpotlightTutorial.h"
#include "ui/tutorials/UITutorialTab.h"

namespace Brannok::UI {

namespace {

// The English explanations, used when the localisation has no "Tutorials/" term for the id.
const std::map<std::string, std::string>& DefaultTexts() {
    static const std::map<std::string, std::string> texts = {
        {"top_panel_tutorial", "Your money and experience are shown at the top."},
        {"main_buttons_tutorial", "Settings and leaderboards are up here."},
        {"cave_upgrade_tutorial", "You have enough experience: level up to open the next cave!"},
        {"tasks_tutorial", "Tasks give rewards. Open them here."},
        {"rebirth_tutorial", "Rebirth resets your run for a rebirth point that buys permanent upgrades."},
        {"upgrades_tutorial", "Spend money on pickaxe upgrades here."},
        {"shop_tutorial", "The shop sells useful items for money."},
        {"key_panel_tutorial", "You found a key! Keys open chests."},
        {"change_key_tutorial", "Exchange keys for rarer ones here."},
        {"navigation_panel_tutorial", "Switch between screens with the bar at the bottom."},
        {"inventory_tutorial", "Everything you find lands in your inventory."},
        {"quick_slots_tab_tutorial", "Use dynamite straight from the quick slots."},
        {"rune_panel_tutorial", "Place runes into your pickaxe for special effects."},
        {"depth_bar_tutorial", "Every destroyed block takes you deeper. Deep levels give prizes."},
    };
    return texts;
}

Engine::Node* FindTab(const Engine::Node& node, const std::string& id) {
    for (const auto& child : node.Children()) {
        if (auto* tab = dynamic_cast<UITutorialTab*>(child.get());
            tab != nullptr && tab->TutorialId() == id) {
            return tab;
        }
        if (Engine::Node* found = FindTab(*child, id)) {
            return found;
        }
    }
    return nullptr;
}

UISpotlightTutorial::TargetFinder TabTarget(const std::string& id) {
    return [id]() -> Engine::Node* {
        Engine::Runtime* runtime = Engine::Runtime::Current();
        return runtime != nullptr ? FindTab(runtime->Root(), id) : nullptr;
    };
}

} // namespace

std::string TutorialScene::BubbleText(const UIManager& uiManager, const std::string& tutorialId) {
    const Localization::Localization& localization = uiManager.GetLocalization();
    const std::string term = "Tutorials/" + tutorialId;
    if (localization.HasTerm(term)) {
        return localization.Translate(term);
    }
    const auto found = DefaultTexts().find(tutorialId);
    return found != DefaultTexts().end() ? found->second : tutorialId;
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
    for (const auto& [id, text] : DefaultTexts()) {
        (void)text;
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
        UISpotlightTutorial::TargetFinder target = TabTarget(id);
        if (unlock != nullptr) {
            target = [unlock]() -> Engine::Node* { return unlock; };
        }
        layer.Add<UISpotlightTutorial>(id, BubbleText(uiManager, id), std::move(target), unlock);
    }
}

} // namespace Brannok::UI
