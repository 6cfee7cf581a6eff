#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "ui/screens/UIScreenFrame.h"

namespace Engine {
class ScrollView;
class Text;
} // namespace Engine

namespace Brannok::UI {

// The rebirth screen's frame: the player's rebirth points and rebirths so far, and the permanent
// upgrades with their bought levels in a scrolling list. Buying and the rebirth itself join it later.
class UIRebirthScreen : public UIScreenFrame {
public:
    // Builds the empty frame.
    UIRebirthScreen();

    // Lists the upgrades of the content and keeps the counters current.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Refreshes the counters and levels.
    void OnShown() override;

    // The rebirth points text.
    Engine::Text& PointsText() const { return *_pointsText; }
    // The upgrade list.
    Engine::ScrollView& List() const { return *_list; }

private:
    // Shows the current points, rebirth count and levels.
    void Refresh();

    GameManager* _gameManager = nullptr;
    Engine::Text* _pointsText = nullptr;
    Engine::Text* _countText = nullptr;
    Engine::Text* _pointsLabel = nullptr;
    Engine::Text* _countLabel = nullptr;
    Engine::ScrollView* _list = nullptr;
    std::vector<Engine::Text*> _levelTexts;
    Engine::Subscription _pointsChanged;
};

} // namespace Brannok::UI
