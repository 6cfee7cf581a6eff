#pragma once

#include <cstddef>
#include <string>

#include "ui/panels/UITitledPanel.h"

namespace Engine {
class Image;
}

namespace Brannok::UI {

// A titled panel holding a scrolling list of rows, each a bold line over smaller muted lines, with a
// message shown instead when the list is empty. Subclasses fill it in RefreshTexts.
class UIListPanel : public UITitledPanel {
public:
    // Height of a row with a one-line detail.
    static constexpr float ROW_HEIGHT = 112;

    // Builds the hidden panel with its window size, title term and the term shown for an empty list.
    UIListPanel(std::string name, Engine::Vec2 windowSize, std::string titleTerm, std::string emptyTerm);

    // Number of rows shown.
    std::size_t RowCount() const;
    // The bold line of a row.
    std::string RowTitle(std::size_t index) const;
    // The muted line of a row.
    std::string RowDetail(std::size_t index) const;

protected:
    // Removes every row and shows the empty message until a row is added.
    void ClearRows();
    // Appends a row (as tall as its detail's lines); highlighted rows get a gold frame. The row's texts are
    // its children "Title" and "Detail".
    Engine::Image& AddRow(const std::string& title, const std::string& detail, bool highlighted);
    // "YYYY-MM-DD" of a Unix time (UTC).
    static std::string DateText(long long unixTime);

private:
    std::string _emptyTerm;
    Engine::Node* _rows = nullptr;
    Engine::Text* _emptyText = nullptr;
};

} // namespace Brannok::UI
