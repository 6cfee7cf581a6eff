#pragma once

#include <string>
#include <vector>

#include "platform/engine/Button.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Brannok::UI {

// A button that dims itself and everything drawn on it while it cannot be pressed: Init records the
// colour of the button and of every image and text below it (hidden ones too), and SetInteractable
// gives each its recorded colour or the same colour with alpha _disableAlpha. Affordability is shown
// this way: handlers behind such a button rely on it being non-interactable.
class UIDisabledButtonAlpha : public Engine::Button {
public:
    // Creates an interactable button; the dimmed alpha defaults to 0.5.
    explicit UIDisabledButtonAlpha(std::string name, float disableAlpha = 0.5f);

    // Records the colours of the button and of every image and text below it; call after building them.
    void Init();
    // The button's interactivity.
    bool Interactable() const { return Engine::Button::Interactable(); }
    // Sets the interactivity and gives every recorded image and text its normal or dimmed colour
    // (records the colours first when Init was not called).
    void SetInteractable(bool interactable);
    // The alpha of the dimmed colours.
    float DisableAlpha() const { return _disableAlpha; }

private:
    struct ImageColor {
        Engine::Image* image;
        Engine::Color normal;
    };
    struct TextColor {
        Engine::Text* text;
        Engine::Color normal;
    };
    // Adds the images and texts of a subtree.
    void Collect(Engine::Node& node);

    float _disableAlpha;
    bool _initialized = false;
    std::vector<ImageColor> _images;
    std::vector<TextColor> _texts;
};

} // namespace Brannok::UI
