#pragma once

#include <string>

#include "ui/screens/UIScreenBase.h"

namespace Engine {
class Text;
}

namespace Brannok::UI {

// A main screen's frame: the drifting diamond background, a title banner at the top and a content area
// below it that the screen fills. A navigation type without a registered screen shows a bare frame.
class UIScreenFrame : public UIScreenBase {
public:
    // Builds the frame with the localisation term of its title.
    UIScreenFrame(std::string name, std::string titleTerm);

    // Shows the translated title; screens that override call it first.
    void Init(GameManager& gameManager, UIManager& uiManager) override;

    // The area under the banner where the screen's content goes.
    Engine::Node& Content() const { return *_content; }
    // The title text.
    Engine::Text& Title() const { return *_title; }

private:
    Engine::Node* _content = nullptr;
    Engine::Text* _title = nullptr;
    std::string _titleTerm;
};

} // namespace Brannok::UI
