#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class GameManager;
}

namespace Brannok::UI {

// The progress towards the next rebirth: a bar filled by experience / price with both numbers on it,
// full with "MAX LEVEL" once the rebirth count reached its maximum.
class UIRebirthExperienceTab : public Engine::Node {
public:
    // Builds the empty bar of the size.
    explicit UIRebirthExperienceTab(Engine::Vec2 size);

    // Follows the player's experience for the life of the scene; maxLevelText is shown at the maximum.
    void Init(GameManager& gameManager, std::string maxLevelText);
    // Shows the experience against the price.
    void OnExperienceChanged(int count);
    // Shows the current experience.
    void UpdateStats();

    // The numbers on the bar (the rebirth screen colours them).
    Engine::Text& CountText() const { return *_countText; }
    // The fill.
    Engine::Image& Fill() const { return *_fill; }

private:
    GameManager* _gameManager = nullptr;
    Engine::Image* _fill = nullptr;
    Engine::Text* _countText = nullptr;
    Engine::Subscription _experienceChanged;
    std::string _maxLevelText;
};

} // namespace Brannok::UI
