#pragma once

#include <functional>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Event.h"

namespace Engine {
class Text;
}

namespace Brannok {
class UIManager;
}

namespace Brannok::UI {

// A page tab of the rebirth screen: selected it is opaque and shows its page of upgrade tabs,
// deselected it is faded (alpha 0.4) and its page hidden.
class UIRebirthCategoryButton : public Engine::Button {
public:
    // Builds the labelled tab of the size for a page.
    UIRebirthCategoryButton(std::string name, Engine::Vec2 size, Engine::Node& page);

    // Calls onSelect when pressed; the click sound plays only when it was not selected.
    void Init(UIManager& uiManager, std::function<void(UIRebirthCategoryButton&)> onSelect);
    // Opaque, page shown.
    void Select();
    // Faded, page hidden.
    void Deselect();

    // True while selected.
    bool IsSelected() const { return _isSelected; }
    // The page of upgrade tabs.
    Engine::Node& Page() const { return _panel; }
    // The label.
    Engine::Text& Title() const { return *_title; }

private:
    Engine::Node& _panel;
    Engine::Text* _title = nullptr;
    bool _isSelected = false;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
