#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "platform/tween/Tweener.h"
#include "ui/screens/UIScreenFrame.h"

namespace Engine {
class ScrollView;
class Text;
} // namespace Engine

namespace Brannok {
class ProgressionSystem;
struct RebirthUpgrade;
} // namespace Brannok

namespace Brannok::UI {

class UIDisabledButtonAlpha;
class UIRebirthCategoryButton;
class UIRebirthConfirmPanel;
class UIRebirthExperienceTab;
class UIRebirthUpgradePanel;
class UIRebirthUpgradeTab;

// The screen of the navigation button Rebirth: the rebirth points and rebirths so far, the experience
// against the next rebirth's price, the rebirth button (enabled at the price, behind a confirmation
// that lists what is lost and gained) and the permanent upgrades on category pages, each opening its
// detail panel.
class UIRebirthScreen : public UIScreenFrame {
public:
    // Name of the screen node.
    static constexpr const char* NAME = "RebirthScreen";

    // Builds the frame; the rules must outlive the screen.
    explicit UIRebirthScreen(ProgressionSystem& progression);
    ~UIRebirthScreen() override;

    // Builds one page per category and one tab per upgrade, wires the button and follows the points and
    // the experience for the life of the scene.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Scrolls the page in from below and refreshes.
    void OnShown() override;

    // The rebirth button: asks for confirmation once the experience reaches the price.
    void Rebirth();
    // Runs the rebirth and refreshes the screen.
    void OnRebirth();
    // Shows the point total.
    void UpdatePointsCount(int count);
    // Enables the button at the price and colours the price.
    void OnExperienceChanged(int count);
    // Refreshes points, price and rebirths.
    void UpdateStats();
    // Shows the page of the button.
    void OnSelectCategory(UIRebirthCategoryButton& button);
    // Opens the detail panel of the upgrade.
    void OnSelectRebirthUpgrade(const RebirthUpgrade& upgrade);

    // The points text.
    Engine::Text& PointsText() const { return *_pointsText; }
    // The rebirth count text.
    Engine::Text& CountText() const { return *_countText; }
    // The rebirth button.
    UIDisabledButtonAlpha& RebirthButton() const { return *_rebirthButton; }
    // The progress towards the price.
    UIRebirthExperienceTab& ExperienceTab() const { return *_experienceTab; }
    // The category buttons, in page order.
    const std::vector<UIRebirthCategoryButton*>& CategoryButtons() const { return _categoryButtons; }
    // Every upgrade tab.
    const std::vector<UIRebirthUpgradeTab*>& UpgradeTabs() const { return _upgradeTabs; }

private:
    void BuildHeader();
    void BuildPages();
    // The page's upgrades, each after the one its condition names.
    std::vector<const RebirthUpgrade*> PageUpgrades(int page) const;

    ProgressionSystem& _progression;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::Text* _pointsText = nullptr;
    Engine::Text* _countText = nullptr;
    UIRebirthExperienceTab* _experienceTab = nullptr;
    UIDisabledButtonAlpha* _rebirthButton = nullptr;
    Engine::Text* _rebirthText = nullptr;
    Engine::ScrollView* _scrollView = nullptr;
    std::vector<UIRebirthCategoryButton*> _categoryButtons;
    std::vector<UIRebirthUpgradeTab*> _upgradeTabs;
    UIRebirthCategoryButton* _selectedCategory = nullptr;
    Tween::TweenHandle _scrollIn;
    Engine::SubscriptionBag _subscriptions;
};

} // namespace Brannok::UI
