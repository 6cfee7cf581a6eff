/*
 * Lays the key help out from one table of term pairs, which sets both the window's height and the
 * number of rows. The constructor builds the rows with empty texts and keeps pointers to them in
 * table order. RefreshTexts later fills them by the same index, so a change of language needs no
 * rebuilding.
 */
#include "ui/comfort/UIKeyHelpPanel.h"

#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

// Twelve rows, the keyboard's and the gamepad's, fit the portrait canvas.
constexpr float ROW_PITCH = 86;
constexpr float TITLE_SPACE = 130;
constexpr float BOTTOM_MARGIN = 36;
constexpr Engine::Vec2 KEY_CAP{190, 64};
constexpr float KEY_CAP_X = -190;
// Spans -85.5 to 289.5 around ACTION_X, just clear of the key cap's right edge at -95 and inside
// the 580-wide row.
constexpr Engine::Vec2 ACTION_BOX{375, 80};
constexpr float ACTION_X = 102;
constexpr float FONT_SIZE = 24;

// Twelve rows give 130 + 12 * 86 + 36 = 1198. It uses no member, so the constructor can call it
// before the base exists.
float WindowHeight() {
    return TITLE_SPACE + ROW_PITCH * static_cast<float>(UIKeyHelpPanel::Rows().size()) + BOTTOM_MARGIN;
}

} // namespace

const std::vector<UIKeyHelpPanel::Row>& UIKeyHelpPanel::Rows() {
    static const std::vector<Row> rows = {
        {"KeyHelp/key_escape", "KeyHelp/escape"},
        {"KeyHelp/key_digits", "KeyHelp/digits"},
        {"KeyHelp/key_space", "KeyHelp/space"},
        {"KeyHelp/key_focus", "KeyHelp/focus"},
        {"KeyHelp/key_press", "KeyHelp/press"},
        {"KeyHelp/key_fullscreen", "KeyHelp/fullscreen"},
        {"KeyHelp/key_help", "KeyHelp/help"},
        {"KeyHelp/key_wheel", "KeyHelp/wheel"},
        {"KeyHelp/key_pad_move", "KeyHelp/pad_move"},
        {"KeyHelp/key_pad_press", "KeyHelp/pad_press"},
        {"KeyHelp/key_pad_trigger", "KeyHelp/pad_trigger"},
        {"KeyHelp/key_pad_back", "KeyHelp/pad_back"},
    };
    return rows;
}

UIKeyHelpPanel::UIKeyHelpPanel() : UITitledPanel(NAME, {640, WindowHeight()}, "KeyHelp/title") {
    // Centre of the first row, measured up from the window's middle: 599 - 130 - 43 = 426. The
    // twelfth lands at -520, leaving BOTTOM_MARGIN under its pitch.
    float y = WindowHeight() / 2 - TITLE_SPACE - ROW_PITCH / 2;
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        Engine::Node& row = Window().Add<Engine::Node>("Row" + std::to_string(i + 1));
        row.Size = {580, ROW_PITCH - 8};
        row.AnchoredPosition = {0, y};
        UIBuilder::AddBox(row, "KeyCap", {KEY_CAP_X, 0}, KEY_CAP, UIArt::INSET);
        _keyTexts.push_back(&UIBuilder::AddText(row, "Key", "", {KEY_CAP_X, 0}, KEY_CAP - Engine::Vec2{12, 8},
                                                FONT_SIZE, UIArt::GOLD, true));
        Engine::Text& action =
            UIBuilder::AddText(row, "Action", "", {ACTION_X, 0}, ACTION_BOX, FONT_SIZE, UIArt::TEXT_LIGHT);
        action.SetAlignment(Engine::TextAlign::Left);
        _actionTexts.push_back(&action);
        y -= ROW_PITCH;
    }
}

void UIKeyHelpPanel::RefreshTexts() {
    UITitledPanel::RefreshTexts();
    // Relies on the constructor having pushed one key text and one action text per row.
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        _keyTexts[i]->SetText(Translate(Rows()[i].keyTerm));
        _actionTexts[i]->SetText(Translate(Rows()[i].actionTerm));
    }
}

} // namespace Brannok::UI
