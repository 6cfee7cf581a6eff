#pragma once

#include <functional>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Event.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class GameManager;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

// One resource stack in the resource selection panel: the resource's icon, name and count (followed
// each frame). Pressing it asks for a count; a stack of 0 cannot be pressed.
class UISelectResourceItemTab : public Engine::Button {
public:
    // Size of a tab.
    static constexpr Engine::Vec2 TAB_SIZE{148, 176};

    // Builds an empty tab.
    explicit UISelectResourceItemTab(std::string name);

    // Keeps the game and calls onPressed with the tab when it is pressed.
    void Init(GameManager& gameManager, UIManager& uiManager,
              std::function<void(UISelectResourceItemTab&)> onPressed);
    // Shows the player's stack of a resource.
    void SetResource(const std::string& resourceId);
    // Follows the stack's count and whether it can be chosen.
    void Update(float dt) override;

    // The resource shown.
    const std::string& ResourceId() const { return _resourceId; }
    // The player's units of the resource now.
    int Count() const;
    // The count text.
    Engine::Text& CountText() const { return *_countText; }

private:
    void ShowCount();

    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Text* _countText = nullptr;
    Engine::Text* _nameText = nullptr;
    std::string _resourceId;
    int _shownCount = -1;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
