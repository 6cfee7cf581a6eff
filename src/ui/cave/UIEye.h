#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/Button.h"

namespace Brannok::UI {

// The eye button of the cave screen: closing it hides the HUD elements it was given so the player sees
// only the block; opening it shows them again.
class UIEye : public Engine::Button {
public:
    // Builds an opened eye.
    UIEye();

    // Adds an element the eye hides.
    void AddHideElement(Engine::Node& element) { _hideElements.push_back(&element); }
    // True when the element is one the eye hides.
    bool Hides(const Engine::Node& element) const {
        return std::find(_hideElements.begin(), _hideElements.end(), &element) != _hideElements.end();
    }
    // Opens or closes the eye: its picture, and every hidden element shown exactly when opened.
    void SetState(bool opened);
    // Toggles the state.
    void Switch() { SetState(!_isOpened); }
    // True while the HUD is shown.
    bool IsOpened() const { return _isOpened; }

private:
    std::vector<Engine::Node*> _hideElements;
    bool _isOpened = true;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
