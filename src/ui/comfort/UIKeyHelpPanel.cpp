/*
 * Builds one line per entry of a fixed table and sizes the window by the number of entries. The
 * constructor creates empty texts and stores pointers to them in table order; RefreshTexts later
 * fills them by the same index. A new key needs just a new entry in Rows, as the height and the
 * positions follow from it.
 */
#include "ui/comfort/UIKeyHelpPanel.h"

#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

constexpr float ROW_PITCH = 104;
constexpr float TITLE_SPACE = 130;
constexpr float BOTTOM_MARGIN = 40;
constexpr Engine::Vec2 KEY_CAP{180, 70};
constexpr float KEY_CAP_X = -190;
constexpr Engine::Vec2 ACTION_BOX{375, 96};
constexpr float ACTION_X = 102;

// With six rows this gives 130 + 104 * 6 + 40 = 794.
float WindowHeight() {
    return TITLE_SPACE + ROW_PITCH * static_cast<float>(UIKeyHelpPanel::Rows().size()) + BOTTOM_MARGIN;
}

} // namespace

const std::vector<UIKeyHelpPanel::Row>& UIKeyHelpPanel::Rows() {
    // Built on the first call and shared afterwards. The constructor needs the row count to size
    // the window before its base class exists, so the table can't be an ordinary member.
    static const std::vector<Row> rows = {
        {"KeyHelp/key_escape", "KeyHelp/escape"}, {"KeyHelp/key_digits", "KeyHelp/digits"},
        {"KeyHelp/key_space", "KeyHelp/space"},   {"KeyHelp/key_fullscreen", "KeyHelp/fullscreen"},
        {"KeyHelp/key_help", "KeyHelp/help"},     {"KeyHelp/key_wheel", "KeyHelp/wheel"},
    };
    return rows;
}

UIKeyHelpPanel::UIKeyHelpPanel() : UITitledPanel(NAME, {640, WindowHeight()}, "KeyHelp/title") {
    // Centre of the first row, measured from the middle of the window: 397 - 130 - 52 = 215. The
    // sixth row then lies at 215 - 5 * 104 = -305, and its lower edge at -357 leaves the 40 of
    // BOTTOM_MARGIN.
    float y = WindowHeight() / 2 - TITLE_SPACE - ROW_PITCH / 2;
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        Engine::Node& row = Window().Add<Engine::Node>("Row" + std::to_string(i + 1));
        row.Size = {580, ROW_PITCH - 8};
        row.AnchoredPosition = {0, y};
        UIBuilder::AddBox(row, "KeyCap", {KEY_CAP_X, 0}, KEY_CAP, UIArt::INSET);
        _keyTexts.push_back(&UIBuilder::AddText(row, "Key", "", {KEY_CAP_X, 0}, KEY_CAP - Engine::Vec2{12, 8},
                                                26, UIArt::GOLD, true));
        Engine::Text& action =
            UIBuilder::AddText(row, "Action", "", {ACTION_X, 0}, ACTION_BOX, 26, UIArt::TEXT_LIGHT);
        action.SetAlignment(Engine::TextAlign::Left);
        _actionTexts.push_back(&action);
        y -= ROW_PITCH;
    }
}

void UIKeyHelpPanel::RefreshTexts() {
    UITitledPanel::RefreshTexts();
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        _keyTexts[i]->SetText(Translate(Rows()[i].keyTerm));
        _actionTexts[i]->SetText(Translate(Rows()[i].actionTerm));
    }
}

} // namespace Brannok::UI
