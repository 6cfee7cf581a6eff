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
class Selling;
class UIManager;
struct ItemState;
} // namespace Brannok

namespace Brannok::UI {

// One inventory stack of the selling page: icon, count, name, the money one unit sells for and the
// sell button, which offers the stack to the page.
class UISellItemTab : public Engine::Node {
public:
    // Size of a row.
    static constexpr Engine::Vec2 TAB_SIZE{660, 124};

    // Builds an empty row.
    explicit UISellItemTab(std::string name);

    // Keeps the rules; the sell button calls onSell with the row.
    void Init(GameManager& gameManager, UIManager& uiManager, Selling& selling,
              std::function<void(UISellItemTab&)> onSell);
    // Shows a stack.
    void SetItem(const ItemState& stack);

    // The stack's item id.
    const std::string& Id() const { return _id; }
    // The stack's custom value.
    const std::string& CustomValue() const { return _customValue; }
    // The units of the stack now (0 when it is gone).
    int Count() const;
    // The unit price text.
    Engine::Text& PriceText() const { return *_priceText; }
    // The sell button.
    Engine::Button& SellButton() const { return *_sellButton; }

private:
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    Selling* _selling = nullptr;
    std::string _id;
    std::string _customValue;
    Engine::Image* _icon = nullptr;
    Engine::Text* _countText = nullptr;
    Engine::Text* _nameText = nullptr;
    Engine::Text* _priceText = nullptr;
    Engine::Button* _infoButton = nullptr;
    Engine::Button* _sellButton = nullptr;
    Engine::SubscriptionBag _clicks;
};

} // namespace Brannok::UI
