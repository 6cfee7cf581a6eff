#pragma once

#include <string>

#include "platform/engine/Node.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Brannok::UI {

// One pop-up text that flies from a start point to an end point ("+15" over the money counter).
class FlyingText : public Engine::Node {
public:
    // Builds the text node (bold, outlined look by a dark shadow copy).
    explicit FlyingText(std::string name);
    // Sets the rich text shown.
    void Set(const std::string& text);
    // The shown text.
    Engine::Text& GetText() const { return *_text; }

private:
    Engine::Text* _shadow = nullptr;
    Engine::Text* _text = nullptr;
};

} // namespace Brannok::UI
