/*
 * Builds a scrolling list whose rows are stacked by hand. The height of the content node is the
 * shared state: ClearRows sets it to zero, and AddRow places a row at that depth, then adds the
 * row's height and a gap. A refill therefore starts with ClearRows, which also puts up the empty
 * message that AddRow hides.
 */
#include "ui/panels/UIListPanel.h"

#include <algorithm>
#include <ctime>

#include "platform/engine/Image.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

constexpr float ROW_GAP = 10;
constexpr float DETAIL_LINE = 34; // height each further line of a detail adds to its row
constexpr float DETAIL_FONT_SIZE = 26;
constexpr float LIST_TOP_MARGIN = 110;

// About how many lines the detail takes at its font size: each line break, and each run of text wider
// than the row, starts a new line.
int WrappedLines(const std::string& text, float width) {
    // Takes 0.55 of the font size as the width of a character, so a width of 510 gives 510 / 14.3,
    // cut to 35 per line. The width must hold at least one character, because perLine is a divisor
    // below.
    const auto perLine = static_cast<std::size_t>(width / (DETAIL_FONT_SIZE * 0.55f));
    int lines = 0;
    std::size_t start = 0;
    // Running up to and including the size counts an empty text as one line, and a final line
    // break as starting another.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // Rounds up: at 35 per line, a run of 36 gives (36 + 34) / 35 = 2 lines.
        lines += static_cast<int>(std::max<std::size_t>(1, (end - start + perLine - 1) / perLine));
        start = end + 1;
    }
    return lines;
}

const Engine::Text& RowText(const Engine::Node& row, const char* name) {
    return *static_cast<const Engine::Text*>(row.Find(name));
}

} // namespace

UIListPanel::UIListPanel(std::string name, Engine::Vec2 windowSize, std::string titleTerm,
                         std::string emptyTerm)
    : UITitledPanel(std::move(name), windowSize, std::move(titleTerm)), _emptyTerm(std::move(emptyTerm)) {
    auto& scroll = Window().Add<Engine::ScrollView>("List");
    // Taking 110 + 30 off the height and moving the centre down by half their difference, 40,
    // leaves 110 free above the list and 30 below.
    scroll.Size = {windowSize.x - 40, windowSize.y - LIST_TOP_MARGIN - 30};
    scroll.AnchoredPosition = {0, -(LIST_TOP_MARGIN - 30) / 2};
    _rows = &scroll.Content();
    _emptyText = &UIBuilder::AddText(Window(), "EmptyText", "", {0, 0}, {windowSize.x - 80, 200}, 32,
                                     UIArt::TEXT_MUTED);
}

std::size_t UIListPanel::RowCount() const {
    return _rows->Children().size();
}

// The index must be below RowCount(); the same holds for RowDetail.
std::string UIListPanel::RowTitle(std::size_t index) const {
    return RowText(*_rows->Children()[index], "Title").GetText();
}

std::string UIListPanel::RowDetail(std::size_t index) const {
    return RowText(*_rows->Children()[index], "Detail").GetText();
}

void UIListPanel::ClearRows() {
    _rows->ClearChildren();
    _rows->Size.y = 0;
    _emptyText->SetText(Translate(_emptyTerm));
    _emptyText->SetActive(true);
}

Engine::Image& UIListPanel::AddRow(const std::string& title, const std::string& detail, bool highlighted) {
    const float width = WindowSize().x - 70;
    const auto lines = static_cast<float>(WrappedLines(detail, width - 40));
    // ROW_HEIGHT already includes one detail line, so a three-line detail gives 112 + 2 x 34 =
    // 180.
    const float height = ROW_HEIGHT + (lines - 1) * DETAIL_LINE;
    auto& row = _rows->Add<Engine::Image>("Row" + std::to_string(RowCount() + 1));
    row.Size = {width, height};
    // Anchor and pivot at the top centre make the offset a depth from the top: after a first row
    // of 112, the second sits at -(112 + 10) = -122.
    row.AnchorMin = row.AnchorMax = {0.5f, 1};
    row.Pivot = {0.5f, 1};
    row.AnchoredPosition = {0, -_rows->Size.y};
    row.SetSprite(UIArt::RoundedRect(static_cast<int>(width), static_cast<int>(height), 16, UIArt::PANEL,
                                     UIArt::INSET, highlighted ? UIArt::GOLD : UIArt::PANEL_BORDER, 2));
    Engine::Text& titleText = UIBuilder::AddText(row, "Title", title, {0, height / 2 - 34}, {width - 40, 50},
                                                 30, UIArt::TEXT_LIGHT, true);
    titleText.SetAlignment(Engine::TextAlign::Left);
    // Below the title, lines from the top.
    Engine::Text& detailText = UIBuilder::AddText(row, "Detail", detail, {0, -30}, {width - 40, height - 72},
                                                  DETAIL_FONT_SIZE, UIArt::TEXT_MUTED);
    detailText.SetAlignment(Engine::TextAlign::Left);
    detailText.SetVerticalAlignment(Engine::TextVAlign::Top);
    _rows->Size.y += height + ROW_GAP;
    _emptyText->SetActive(false);
    return row;
}

std::string UIListPanel::DateText(long long unixTime) {
    const std::time_t time = static_cast<std::time_t>(unixTime);
    std::tm parts{};
    gmtime_r(&time, &parts);
    // A date with a four-digit year takes 10 characters and the terminator.
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
    return text;
}

} // namespace Brannok::UI
