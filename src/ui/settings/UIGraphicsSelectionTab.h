#pragma once

#include "platform/engine/Event.h"
#include "ui/settings/UISelectionRow.h"

namespace Brannok {
class GameManager;
}
namespace Localization {
class Localization;
}

namespace Brannok::UI {

class UILanguageSelectionTab;

// The graphics row of the settings: "<" and ">" cycle the graphics quality (wrapping at both ends) through
// GameManager::SetGraphicsQuality; its title follows the quality and, while shown, the language.
class UIGraphicsSelectionTab : public UISelectionRow {
public:
    // Builds the row.
    UIGraphicsSelectionTab();

    // Counts the qualities and wires the buttons; listens to the language tab while shown.
    void Init(GameManager& gameManager, UILanguageSelectionTab& languageTab,
              Localization::Localization& localization);
    // One quality up, wrapping to the first.
    void Next();
    // One quality down, wrapping to the last.
    void Previous();
    // Shows "Settings/graphics_high" or "Settings/graphics_low".
    void Refresh();
    // Follows language changes while shown.
    void OnShown() override;
    // Stops following them.
    void OnHidden() override;

private:
    void Apply(int quality);

    GameManager* _gameManager = nullptr;
    UILanguageSelectionTab* _languageTab = nullptr;
    Localization::Localization* _localization = nullptr;
    int _graphicsQualityCount = 0;
    Engine::Subscription _languageChanged;
};

} // namespace Brannok::UI
