#pragma once

#include <array>

#include "platform/engine/Event.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Brannok {
struct CaveData;
} // namespace Brannok

namespace Brannok::UI {

class CaveActions;
class UINeedItemTab;

// The upgrade of one cave: its picture, level and average experience per block, and the costs of the
// next level (money, experience, items), each marked when the player has too little; the upgrade
// button is enabled only when everything can be paid. At the last level it shows a maximum marker.
class UICaveUpgradePanel : public UIPanelBase {
public:
    // Item costs a level can list.
    static constexpr int RESOURCE_TABS = 3;

    // Builds the hidden panel; the actions must outlive it.
    explicit UICaveUpgradePanel(CaveActions& actions);
    ~UICaveUpgradePanel() override;

    // Wires the buttons.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Shows the panel for a cave.
    void Open(const CaveData& caveData);
    // Raises the cave's level and pays it through CaveUpgrade (nothing when a cost is missing).
    void Upgrade();
    // Refreshes the texts, the costs and which of costs and maximum marker show.
    void UpdateVisual();
    // Refreshes the costs and the upgrade button.
    void UpdateItems();

    // The cave shown, null before the first Open.
    const Brannok::CaveData* CaveData() const { return _caveData; }
    // The money cost.
    UINeedItemTab& MineralsItemTab() const { return *_mineralsItemTab; }
    // The experience cost.
    UINeedItemTab& ExperienceItemTab() const { return *_experienceItemTab; }
    // The item costs.
    UINeedItemTab& ResourceItemTab(int i) const { return *_resourceItemTabs[static_cast<std::size_t>(i)]; }
    // The upgrade button.
    Engine::Button& UpgradeButton() const { return *_upgradeButton; }
    // The costs part (hidden at the maximum level).
    Engine::Node& BottomObj() const { return *_bottomObj; }
    // The maximum-level marker.
    Engine::Node& MaxLevelObj() const { return *_maxLevelObj; }
    // The level text.
    Engine::Text& LevelText() const { return *_levelText; }

private:
    void LayoutCosts();

    CaveActions& _actions;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    const Brannok::CaveData* _caveData = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Text* _nameText = nullptr;
    Engine::Text* _levelText = nullptr;
    Engine::Text* _averagePriceText = nullptr;
    Engine::Node* _bottomObj = nullptr;
    Engine::Node* _costs = nullptr;
    Engine::Node* _maxLevelObj = nullptr;
    Engine::Text* _maxLevelText = nullptr;
    Engine::Text* _costsTitle = nullptr;
    UINeedItemTab* _mineralsItemTab = nullptr;
    UINeedItemTab* _experienceItemTab = nullptr;
    std::array<UINeedItemTab*, RESOURCE_TABS> _resourceItemTabs{};
    Engine::Button* _upgradeButton = nullptr;
    Engine::Button* _closeButton = nullptr;
    Engine::SubscriptionBag _subscriptions;
};

} // namespace Brannok::UI
