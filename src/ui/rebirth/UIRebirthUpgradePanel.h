#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class ProgressionGame;
struct RebirthUpgrade;
} // namespace Brannok

namespace Brannok::UI {

class UIDisabledButtonAlpha;

// The detail of a rebirth upgrade: icon, name, description, bought level, what it does now and at the
// next level, what still locks it, and the button that buys one level for one rebirth point.
class UIRebirthUpgradePanel : public UIPanelBase {
public:
    // Name of the panel node.
    static constexpr const char* NAME = "RebirthUpgradePanel";
    // Colour of the highlighted parts of the lock text.
    static constexpr const char* HIGHTLIGHT_LOCK_INFO_COLOR = "FFE272";

    // Builds the hidden panel over the rules' view, which must outlive it.
    explicit UIRebirthUpgradePanel(ProgressionGame& game);

    // Wires the buttons.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Opens the panel for the upgrade.
    void Open(const RebirthUpgrade& upgrade);
    // Opens the panel for the last upgrade.
    void Open() override { UIPanelBase::Open(); }
    // Shows the level, effect, lock and button of the selected upgrade.
    void UpdateUpgradeInfo();
    // True when the upgrade's condition allows buying it.
    bool CheckRebirthCondition(const RebirthUpgrade& upgrade) const;
    // Refreshes when a level of the selected upgrade was bought.
    void OnAddedRebirthUpgradeLevel(const std::string& upgradeId);
    // Follows bought levels while shown.
    void OnShown() override;
    // Stops following them.
    void OnHidden() override;

    // The lock text of a condition, translated (empty when the condition holds).
    std::string LockInfo(const RebirthUpgrade& upgrade) const;

    // The level text.
    Engine::Text& LevelText() const { return *_levelText; }
    // The effect text.
    Engine::Text& EffectText() const { return *_effectText; }
    // The lock text.
    Engine::Text& LockInfoText() const { return *_lockInfoText; }
    // The buy button.
    UIDisabledButtonAlpha& UpgradeButton() const { return *_upgradeButton; }

private:
    void Upgrade();
    void Layout();

    ProgressionGame& _game;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    const RebirthUpgrade* _selected = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Text* _nameText = nullptr;
    Engine::Text* _levelText = nullptr;
    Engine::Text* _descriptionText = nullptr;
    Engine::Text* _effectText = nullptr;
    Engine::Text* _lockInfoText = nullptr;
    Engine::Node* _levelTab = nullptr;
    Engine::Image* _levelFill = nullptr;
    Engine::Text* _levelTabText = nullptr;
    UIDisabledButtonAlpha* _upgradeButton = nullptr;
    Engine::Text* _upgradeText = nullptr;
    Engine::Text* _pointsText = nullptr;
    Engine::Button* _closeButton = nullptr;
    Engine::SubscriptionBag _clicks;
    Engine::Subscription _levelAdded;
};

} // namespace Brannok::UI
