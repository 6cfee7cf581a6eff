/*
 * Brings the interface in line with a save that has just replaced the running one. The constructor
 * subscribes Refresh to the game manager's event; Refresh closes panels, initialises the tutorial
 * tabs again, updates the navigation buttons and finally selects the cave.
 */
#include "ui/saves/UIReplacedGameRefresh.h"

#include "core/GameManager.h"
#include "ui/UIManager.h"
#include "ui/navigation/UINavigationButton.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/tutorials/UITutorialTab.h"

namespace Brannok::UI {

namespace {

// Walks the whole tree below the node, going on into a tab's own children too, so nested tabs are
// found at whatever depth.
void PlaceTutorialTabs(Engine::Node& node, const GameManager& gameManager) {
    for (const auto& child : node.Children()) {
        if (auto* tab = dynamic_cast<UITutorialTab*>(child.get())) {
            tab->Init(gameManager);
        }
        PlaceTutorialTabs(*child, gameManager);
    }
}

} // namespace

UIReplacedGameRefresh::UIReplacedGameRefresh(GameManager& gameManager, UIManager& uiManager)
    : Engine::Node("ReplacedGameRefresh"), _uiManager(uiManager), _gameManager(gameManager),
      _replaced(gameManager.onGameStateReplaced.Subscribe([this] { Refresh(); })) {}

void UIReplacedGameRefresh::Refresh() {
    // Until the UI manager has a game manager there is nothing to bring up to date.
    if (_uiManager.GetGameManager() == nullptr) {
        return;
    }
    // Hiding takes a panel off at once, so the loop ends.
    while (UIPanelBase* panel = _uiManager.TopmostOpenPanel()) {
        panel->Hide();
    }
    PlaceTutorialTabs(_uiManager, _gameManager);
    UINavigationPanel& bar = _uiManager.NavigationPanel();
    // Relies on the button types being numbered from 0 without gaps.
    for (int i = 0; i < NAVIGATION_BUTTON_COUNT; ++i) {
        bar.Button(static_cast<NavigationButtonType>(i)).UpdateButton();
    }
    bar.SelectButton(NavigationButtonType::Cave);
}

} // namespace Brannok::UI
