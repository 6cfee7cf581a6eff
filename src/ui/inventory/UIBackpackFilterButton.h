#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/ItemData.h"
#include "platform/engine/Button.h"
#include "platform/engine/Event.h"

namespace Engine {
class Text;
}

namespace Brannok {
class UIManager;
}

namespace Brannok::UI {

// A toggle that lists or hides one backpack category (FilterType): a bright face while selected, a grey
// one otherwise, with the category's icon and name on it.
class UIBackpackFilterButton : public Engine::Button {
public:
    // Size of a filter button.
    static constexpr Engine::Vec2 BUTTON_SIZE{140, 100};

    // Builds an unselected button of the category.
    explicit UIBackpackFilterButton(Brannok::FilterType filterType);

    // A click plays the button sound, toggles and calls onClick; Init toggles once, so it starts selected.
    void Init(UIManager& uiManager, std::function<void()> onClick);
    // Flips IsSelected and shows the matching face.
    void Toggle();

    // Adds one button per category in a row under parent, in category order, centred at position from
    // the parent's top centre.
    static std::vector<UIBackpackFilterButton*> AddRow(Engine::Node& parent, Engine::Vec2 position);

    // The category the button stands for.
    Brannok::FilterType FilterType() const { return _filterType; }
    // True while the category is listed.
    bool IsSelected() const { return _isSelected; }

private:
    Brannok::FilterType _filterType;
    Engine::SpritePtr _activeSprite;
    Engine::SpritePtr _inactiveSprite;
    bool _isSelected = false;
    UIManager* _uiManager = nullptr;
    Engine::Text* _label = nullptr;
    std::function<void()> _onClick;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
