#pragma once

#include <string>

#include "platform/engine/Node.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class GameManager;
class UIManager;
struct ItemState;
} // namespace Brannok

namespace Brannok::UI {

// A read-only inventory row (icon, count, name) other panels use to show a stack.
class UIItemTab : public Engine::Node {
public:
    // Size of a row.
    static constexpr Engine::Vec2 TAB_SIZE{600, 100};

    // Builds an empty row.
    explicit UIItemTab(std::string name);

    // Keeps the references the row reads definitions and texts through.
    void Init(GameManager& gameManager, UIManager& uiManager);
    // Shows the stack's icon, count and name ("Items/" + id, unformatted); unknown ids change nothing.
    void SetItem(const ItemState& itemState);

    // The icon.
    Engine::Image& Icon() const { return *_icon; }
    // The count text.
    Engine::Text& CountText() const { return *_countText; }
    // The name text.
    Engine::Text& NameText() const { return *_nameText; }

private:
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Text* _countText = nullptr;
    Engine::Text* _nameText = nullptr;
};

} // namespace Brannok::UI
