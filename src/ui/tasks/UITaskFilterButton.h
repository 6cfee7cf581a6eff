#pragma once

#include <functional>

#include "content/TaskFilterType.h"
#include "platform/engine/Button.h"
#include "platform/engine/Event.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok::UI {

// One entry of the tasks panel's filter list: the filter's title, in the selected colour while chosen,
// and a separator line below it (hidden on the last entry).
class UITaskFilterButton : public Engine::Button {
public:
    // Height of an entry.
    static constexpr float HEIGHT = 64;

    // Builds the entry, width wide.
    explicit UITaskFilterButton(float width);

    // Calls onSelect with the entry's filter when pressed.
    void Initialize(std::function<void(TaskFilterType)> onSelect);
    // Shows the filter with its title; the last entry has no separator.
    void Set(TaskFilterType filter, const std::string& title, bool isLast);
    // Colours the title as chosen or not.
    void SetSelected(bool selected);

    // The filter shown.
    TaskFilterType FilterType() const { return _filter; }
    // The title.
    Engine::Text& Title() const { return *_title; }

private:
    TaskFilterType _filter = TaskFilterType::All;
    Engine::Text* _title = nullptr;
    Engine::Image* _line = nullptr;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
