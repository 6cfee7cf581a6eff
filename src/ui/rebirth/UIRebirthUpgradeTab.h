#pragma once

#include <functional>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Event.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Localization {
class Localization;
}

namespace Brannok {
class GameManager;
class ProgressionGame;
struct RebirthUpgrade;
} // namespace Brannok

namespace Brannok::UI {

// One rebirth upgrade on a page of the rebirth screen: its icon, name, description and bought level
// (in the maximum colour once complete). It looks faded while its unlock condition fails; pressing it
// opens the upgrade's detail panel.
class UIRebirthUpgradeTab : public Engine::Button {
public:
    // Height of a tab.
    static constexpr float HEIGHT = 112;

    // Builds the tab of the upgrade, width wide.
    UIRebirthUpgradeTab(const RebirthUpgrade& upgrade, float width);

    // Fills the texts and calls onSelect with the upgrade when pressed; all must outlive the tab.
    void Init(GameManager& gameManager, ProgressionGame& game, const Localization::Localization& localization,
              std::function<void(const RebirthUpgrade&)> onSelect);
    // Shows the player's level and the unlocked look.
    void UpdateStats();
    // Opaque when the condition holds, half faded otherwise.
    void CheckUnlockedVisual();
    // The icon and the tab at alpha a; the level text keeps its colour at alpha a.
    void SetAlpha(float a);
    // Refreshes after a level was bought (the whole tab for its own upgrade, else only the look).
    void OnAddedRebirthUpgradeLevel(const std::string& id);
    // Follows bought levels while shown.
    void OnShown() override;
    // Stops following them.
    void OnHidden() override;

    // The upgrade shown.
    const RebirthUpgrade& Upgrade() const { return _upgrade; }
    // The level text.
    Engine::Text& LevelText() const { return *_levelText; }

private:
    const RebirthUpgrade& _upgrade;
    GameManager* _gameManager = nullptr;
    ProgressionGame* _game = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Text* _nameText = nullptr;
    Engine::Text* _descriptionText = nullptr;
    Engine::Text* _levelText = nullptr;
    Engine::Image* _lock = nullptr;
    Engine::Subscription _click;
    Engine::Subscription _levelAdded;
};

} // namespace Brannok::UI
