/*
 * Extends list rows with a button on the right and keeps the click subscriptions in one bag.
 * AddActionRow builds an ordinary row, makes space in it and subscribes the action;
 * ClearActionRows drops subscriptions and rows together, so it has to be used before refilling.
 */
#include "ui/saves/UIActionListPanel.h"

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Text.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

constexpr float BUTTON_HEIGHT = 70;
constexpr float BUTTON_MARGIN = 16;

} // namespace

Engine::Button& UIActionListPanel::RowButton(std::size_t index) const {
    // The index must be that of an existing row made by AddActionRow; a plain AddRow row has no
    // button to find.
    const auto& rows = static_cast<Engine::ScrollView*>(Window().Find("List"))->Content().Children();
    return *static_cast<Engine::Button*>(rows[index]->Find("ActionButton"));
}

void UIActionListPanel::AddActionRow(const std::string& title, const std::string& detail,
                                     const std::string& buttonLabel, std::function<void()> action) {
    Engine::Image& row = AddRow(title, detail, false);
    // The texts give the button the row's right end.
    const float taken = BUTTON_WIDTH + BUTTON_MARGIN;
    for (const char* name : {"Title", "Detail"}) {
        Engine::Node& text = *row.Find(name);
        text.Size.x -= taken;
        // Narrowing by 150 + 16 = 166 around the centre would pull in both edges by 83; moving 83
        // to the left keeps the left edge in place.
        text.AnchoredPosition.x -= taken / 2;
    }
    Engine::Button& button = UIBuilder::AddButton(row, "ActionButton", buttonLabel,
                                                  {row.Size.x / 2 - BUTTON_MARGIN - BUTTON_WIDTH / 2, 0},
                                                  {BUTTON_WIDTH, BUTTON_HEIGHT}, UIArt::BUTTON_GREEN);
    _rowClicks.Add(button.onClick.Subscribe([this, action = std::move(action)] {
        _uiManager->ButtonClickSound();
        action();
    }));
}

void UIActionListPanel::ClearActionRows() {
    // Subscriptions go before the rows that own their buttons.
    _rowClicks.Clear();
    ClearRows();
}

} // namespace Brannok::UI
