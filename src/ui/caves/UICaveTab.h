#pragma once

#include <functional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class GameManager;
class UIManager;
struct CaveData;
} // namespace Brannok

namespace Brannok::UI {

class CaveActions;

// One opened cave in the cave selection panel: its picture, name, level and average experience per
// block, a check mark when it is the current cave, and an arrow that opens its upgrade panel.
class UICaveTab : public Engine::Node {
public:
    // Height of a tab in the list.
    static constexpr float HEIGHT = 130;

    // Builds the tab of a cave; the callbacks get the tab (its button, its arrow).
    UICaveTab(GameManager& gameManager, UIManager& uiManager, CaveActions& actions, const CaveData& caveData,
              std::function<void(UICaveTab&)> onSelect, std::function<void(UICaveTab&)> onOpenUpgrade);

    // Refreshes the texts from the cave's level.
    void UpdateLevel();
    // Shows the check mark.
    void Select();
    // Hides the check mark.
    void Deselect();
    // Listens to cave level changes and refreshes its texts.
    void OnShown() override;
    // Stops listening.
    void OnHidden() override;

    // The cave shown.
    const Brannok::CaveData& CaveData() const { return _caveData; }
    // True while the check mark is shown.
    bool IsSelected() const;
    // The tab's own button (selects the cave).
    Engine::Button& TabButton() const { return *_button; }
    // The arrow button (opens the upgrade panel).
    Engine::Button& ArrowButton() const { return *_arrowButton; }
    // The level text.
    Engine::Text& LevelText() const { return *_levelText; }
    // The average experience text.
    Engine::Text& AveragePriceText() const { return *_averagePriceText; }

private:
    GameManager& _gameManager;
    UIManager& _uiManager;
    CaveActions& _actions;
    const Brannok::CaveData& _caveData;
    Engine::Button* _button = nullptr;
    Engine::Button* _arrowButton = nullptr;
    Engine::Text* _nameText = nullptr;
    Engine::Text* _levelText = nullptr;
    Engine::Text* _averagePriceText = nullptr;
    Engine::Image* _checkMark = nullptr;
    Engine::Subscription _levelChanged;
    Engine::Subscription _click;
    Engine::Subscription _arrowClick;
};

} // namespace Brannok::UI
