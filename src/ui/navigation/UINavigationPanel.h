#pragma once

#include <array>
#include <string>

#include "platform/tween/Tweener.h"
#include "ui/navigation/NavigationButtonType.h"
#include "ui/navigation/UINavigationButton.h"
#include "ui/widgets/UIElement.h"

namespace Brannok::UI {

// The bottom bar with the five screen buttons (Shop, Inventory, Cave, Upgrades, Rebirth). It keeps one
// button selected, shows that button's screen through UIManager::ShowPanel and tells everyone which
// screen is showing (CurrentSelectedNavigationButton). Above the buttons it has a strip (BarsArea) where
// the cave screen puts its block health and depth bars.
class UINavigationPanel : public UIElement {
public:
    // Name of the bar node under the UI manager.
    static constexpr const char* NAME = "NavigationPanel";
    // Height of the bar (buttons) in canvas units.
    static constexpr float BAR_HEIGHT = 150;
    // Height of the strip above the buttons for the cave screen's bars.
    static constexpr float BARS_AREA_HEIGHT = 90;

    // Builds the bar at the bottom of its parent with its five buttons ("Buttons/Shop" ...).
    UINavigationPanel();

    // Initialises every button with OnSelectButton and selects the middle (Cave) one without animation.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Selects the button of the type without animation.
    void SelectButton(NavigationButtonType type);
    // Switches to a button: ignored when already selected; selects it (instant, or animated with the
    // button sound), shows its screen and, on a switch to the cave, may start the dynamite tutorial.
    void OnSelectButton(UINavigationButton& button, bool instant);
    // Restarts the inventory icon's short scale shake (flying items arriving).
    void InventoryButtonShake();
    // Stops the shake and resets the inventory icon's scale.
    void OnShown() override;

    // The screen now selected.
    NavigationButtonType CurrentSelectedNavigationButton = NavigationButtonType::Cave;
    // The button of a type.
    UINavigationButton& Button(NavigationButtonType type) const;
    // The selected button, null before Init.
    UINavigationButton* SelectedButton() const { return _selectedButton; }
    // The inventory button's icon, where flying items land.
    Engine::Image& InventoryIcon() const;
    // The strip above the buttons for the cave screen's bars.
    Engine::Node& BarsArea() const { return *_barsArea; }

private:
    // True when a switch to the screen calls for the quick slots tutorial: to the cave, holding dynamite,
    // nothing open or playing, not yet played (the rune panel starts its own tutorial).
    bool QuickSlotsTutorialDue(NavigationButtonType type) const;

    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::Node* _barsArea = nullptr;
    std::array<UINavigationButton*, NAVIGATION_BUTTON_COUNT> _buttons{};
    UINavigationButton* _selectedButton = nullptr;
    Tween::TweenHandle _shake;
};

} // namespace Brannok::UI
