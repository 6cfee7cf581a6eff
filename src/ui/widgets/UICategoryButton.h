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

// A tab button: its face and icon change and both slide up when selected, back when deselected. The
// owner keeps one button selected and ignores clicks on it; subclasses also show or hide their page.
class UICategoryButton : public Engine::Button {
public:
    // Seconds of the select and deselect slides by default.
    static constexpr float DEFAULT_ANIMATION_TIME = 0.15f;

    // Builds the button with an icon child named "Icon" and a label child named "Text".
    UICategoryButton(std::string name, const std::string& label, Engine::SpritePtr icon);

    // A click plays the button sound and calls onSelect(this).
    void Init(UIManager& uiManager, std::function<void(UICategoryButton&)> onSelect);
    // Active icon and face; button and icon slide to their active heights.
    virtual void Select();
    // Normal icon and face; button and icon slide back to their normal heights.
    virtual void Deselect();

    // Sets the normal and active icon sprites.
    void SetIcons(Engine::SpritePtr normal, Engine::SpritePtr active);
    // Sets the normal and active button faces.
    void SetFaces(Engine::SpritePtr normal, Engine::SpritePtr active);
    // Sets the normal and active anchored heights of the button and of its icon.
    void SetHeights(float buttonNormal, float buttonActive, float iconNormal, float iconActive);
    // Sets the slide time.
    void SetAnimationTime(float seconds) { _animationTime = seconds; }
    // True between Select and Deselect.
    bool IsSelected() const { return _selected; }
    // The icon image.
    Engine::Image& Icon() const { return *_icon; }
    // Sets the label under the icon.
    void SetLabel(const std::string& label);

private:
    // Shows the state's sprites and slides to its heights.
    void Show(bool active);

    Engine::Image* _icon = nullptr;
    Engine::Text* _label = nullptr;
    Engine::SpritePtr _normalIcon, _activeIcon, _normalFace, _activeFace;
    float _buttonNormalY = 0, _buttonActiveY = 8, _iconNormalY = 6, _iconActiveY = 12;
    float _animationTime = DEFAULT_ANIMATION_TIME;
    bool _selected = false;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
