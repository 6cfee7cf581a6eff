#pragma once

#include <functional>
#include <string>

#include "platform/engine/Event.h"
#include "ui/panels/UIListPanel.h"

namespace Engine {
class Button;
}

namespace Brannok::UI {

// A list panel whose rows each carry one labelled button on the right (restore a backup, load a file).
class UIActionListPanel : public UIListPanel {
public:
    // Width of a row's button.
    static constexpr float BUTTON_WIDTH = 150;

    using UIListPanel::UIListPanel;

    // The button of a row (named "ActionButton").
    Engine::Button& RowButton(std::size_t index) const;

protected:
    // Appends a row with a button of the label; a click plays the button sound and runs the action.
    void AddActionRow(const std::string& title, const std::string& detail, const std::string& buttonLabel,
                      std::function<void()> action);
    // Removes every row and the buttons' subscriptions.
    void ClearActionRows();

private:
    Engine::SubscriptionBag _rowClicks;
};

} // namespace Brannok::UI
