#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweener.h"

namespace Engine {
class Button;
class Image;
class LayoutGroup;
class Text;
} // namespace Engine

namespace Brannok {
class UIManager;
}

namespace Brannok::UI {

class UIFolderItemBase;

// A collapsible section of a list: a header button with a title and an arrow over a column of rows.
// Opening and closing fold the rows' area in or out over 0.2 s; the folder's height follows the fold
// on every layout pass, so the list around it moves along with the animation.
class UIFolderTab : public Engine::Node {
public:
    // Seconds of the fold animation.
    static constexpr float SWITCH_TIME = 0.2f;
    // Height of the header.
    static constexpr float HEADER_HEIGHT = 84;

    // Builds a collapsed folder of the width with its title.
    UIFolderTab(std::string name, const std::string& title, float width = 660);
    ~UIFolderTab() override;

    // Wires the header to Switch; the folder starts collapsed.
    void Init(UIManager& uiManager);
    // Button sound, then opens a collapsed folder or collapses an open one with the fold animation.
    void Switch();
    // Places a row at the end of the folder's rows and returns it.
    UIFolderItemBase& AddItem(std::unique_ptr<UIFolderItemBase> item);
    // Keeps the folder's height at the header plus the folded rows' height.
    void Layout() override;
    // Stops running animations and shows the current state at once.
    void OnHidden() override;

    // True while open.
    bool IsOpened() const { return _isOpened; }
    // The rows held.
    const std::vector<UIFolderItemBase*>& Items() const { return _items; }
    // The area holding the rows.
    Engine::LayoutGroup& Content() const { return *_content; }
    // The arrow.
    Engine::Image& Arrow() const { return *_arrow; }
    // The title text.
    Engine::Text& Title() const { return *_title; }
    // The header button.
    Engine::Button& Header() const { return *_header; }

private:
    // Shows the open or collapsed state at once.
    void ApplyState();

    UIManager* _uiManager = nullptr;
    Engine::Button* _header = nullptr;
    Engine::Text* _title = nullptr;
    Engine::Image* _arrow = nullptr;
    Engine::LayoutGroup* _content = nullptr;
    std::vector<UIFolderItemBase*> _items;
    bool _isOpened = false;
    Tween::TweenHandle _arrowAnimation;
    Tween::TweenHandle _contentAnimation;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
