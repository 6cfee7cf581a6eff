#pragma once

#include "platform/engine/Node.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok::UI {

// One cost of a cave upgrade: an icon and "have/need", the text in the warning colour while the player
// has too little.
class UINeedItemTab : public Engine::Node {
public:
    // Colour of a cost the player can pay.
    static constexpr Engine::Color DEFAULT_COLOR{0.95f, 0.96f, 0.98f, 1};
    // Colour of a cost the player cannot pay yet.
    static constexpr Engine::Color WARNING_COLOR{0.95f, 0.35f, 0.32f, 1};

    // Builds an empty tab.
    explicit UINeedItemTab(std::string name);

    // The icon.
    Engine::Image& Icon() const { return *_icon; }
    // The "have/need" text.
    Engine::Text& Text() const { return *_text; }
    // Colours the text with the warning colour (true) or the default colour (false).
    void SetIsNotEnough(bool notEnough);
    // True while the warning colour is shown.
    bool IsNotEnough() const { return _notEnough; }

private:
    Engine::Image* _icon = nullptr;
    Engine::Text* _text = nullptr;
    bool _notEnough = false;
};

} // namespace Brannok::UI
