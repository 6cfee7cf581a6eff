#pragma once

#include <string>

#include "platform/engine/Node.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class GameManager;
}

namespace Brannok::UI {

// One resource stack on the back of a cave card: the resource's icon and the player's count of it,
// followed every frame while shown.
class UIResourceItemTab : public Engine::Node {
public:
    // Builds an empty tab of the size.
    UIResourceItemTab(std::string name, Engine::Vec2 size);

    // Shows the player's stack of a resource.
    void SetResource(GameManager& gameManager, const std::string& resourceId);
    // Refreshes the count when it changed.
    void Update(float dt) override;

    // The count text.
    Engine::Text& CountText() const { return *_countText; }

private:
    void ShowCount();

    GameManager* _gameManager = nullptr;
    std::string _resourceId;
    Engine::Image* _icon = nullptr;
    Engine::Text* _countText = nullptr;
    int _shownCount = -1;
};

} // namespace Brannok::UI
