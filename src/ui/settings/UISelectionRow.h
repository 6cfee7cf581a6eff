#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Brannok::UI {

// A settings row that cycles through choices: a label on the left, then "<" and ">" buttons around the
// current choice's name. The language and graphics tabs are built on it.
class UISelectionRow : public Engine::Node {
public:
    // Width and height of the row.
    static constexpr Engine::Vec2 SIZE{560, 80};

    // Builds the row with the node name.
    explicit UISelectionRow(std::string name);

    // The row's label.
    Engine::Text& Label() const { return *_label; }
    // The current choice's name.
    Engine::Text& Value() const { return *_value; }
    // The "previous" button.
    Engine::Button& PreviousButton() const { return *_previousButton; }
    // The "next" button.
    Engine::Button& NextButton() const { return *_nextButton; }

protected:
    Engine::SubscriptionBag _clicks; // the two buttons' subscriptions

private:
    Engine::Text* _label = nullptr;
    Engine::Text* _value = nullptr;
    Engine::Button* _previousButton = nullptr;
    Engine::Button* _nextButton = nullptr;
};

} // namespace Brannok::UI
