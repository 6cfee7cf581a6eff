#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Brannok::UI {

class OpenChestAnimation;
class UIChestTab;
class UIToggle;

// The chests panel, opened from the cave screen: one UIChestTab per rarity, from Common to Legendary, and
// the quick-opening toggle that skips the opening animation. Closing it may start the tutorial that comes
// next (the navigation bar's, else the quick slots').
class UIChestsPanel : public UIPanelBase {
public:
    // Name of the panel's node.
    static constexpr const char* NAME = "ChestsPanel";

    // Builds the hidden panel; the animation plays the openings and must outlive it.
    explicit UIChestsPanel(OpenChestAnimation& animation);
    ~UIChestsPanel() override;

    // Wires the close buttons, initialises every chest tab with its chest and sets the toggle.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Marks the panel closed, then tries the tutorials that follow it.
    void OnHidden() override;
    // Starts "navigation_panel_tutorial" or "quick_slots_tab_tutorial" when their rules hold.
    void TryShowTutorialsAfterClosing();

    // The tabs in rarity order.
    const std::vector<UIChestTab*>& ChestTabs() const { return _chestTabs; }
    // The quick-opening toggle.
    UIToggle& QuickOpeningToggle() const { return *_quickOpening; }
    // The close button.
    Engine::Button& CloseButton() const { return *_closeButton; }

private:
    OpenChestAnimation& _animation;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::Text* _title = nullptr;
    Engine::Button* _closeButton = nullptr;
    UIToggle* _quickOpening = nullptr;
    std::vector<UIChestTab*> _chestTabs;
    Engine::SubscriptionBag _wires;
};

} // namespace Brannok::UI
