#pragma once

#include <vector>

#include "ui/panels/UITitledPanel.h"

namespace Engine {
class Text;
}

namespace Brannok::UI {

// Every key the game answers to, one row each: the key on a key cap and what it does. F1 or "?" opens it
// (UIKeyHelpShortcut), so does the button in the comfort settings; Esc closes it like any panel.
class UIKeyHelpPanel : public UITitledPanel {
public:
    // Name of the panel node.
    static constexpr const char* NAME = "KeyHelpPanel";

    // One row: the key's term and the term of what it does.
    struct Row {
        const char* keyTerm;
        const char* actionTerm;
    };
    // The rows, in the order shown.
    static const std::vector<Row>& Rows();

    // Builds the hidden panel.
    UIKeyHelpPanel();

    // The key cap text of a row.
    Engine::Text& KeyText(std::size_t row) const { return *_keyTexts[row]; }
    // The action text of a row.
    Engine::Text& ActionText(std::size_t row) const { return *_actionTexts[row]; }

protected:
    // Sets every row's texts in the current language.
    void RefreshTexts() override;

private:
    std::vector<Engine::Text*> _keyTexts;
    std::vector<Engine::Text*> _actionTexts;
};

} // namespace Brannok::UI
