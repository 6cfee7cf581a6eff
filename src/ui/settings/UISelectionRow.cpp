/*
 * Lays out the texts and buttons of a row but attaches no clicks; the derived tabs do that in
 * their Init.
 */
#include "ui/settings/UISelectionRow.h"

#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 ARROW{64, 64};

} // namespace

UISelectionRow::UISelectionRow(std::string name) : Engine::Node(std::move(name)) {
    Size = SIZE;
    _label = &UIBuilder::AddText(*this, "Label", "", {-150, 0}, {260, SIZE.y}, 30);
    _label->SetAlignment(Engine::TextAlign::Left);
    _previousButton = &UIBuilder::AddButton(*this, "PreviousButton", "<", {10, 0}, ARROW, UIArt::BUTTON_BLUE);
    // Centred at 130 and 170 wide, the value spans 45 to 215, between the arrows' inner edges at
    // 42 and 218.
    _value = &UIBuilder::AddText(*this, "Value", "", {130, 0}, {170, SIZE.y}, 30, UIArt::GOLD, true);
    _nextButton = &UIBuilder::AddButton(*this, "NextButton", ">", {250, 0}, ARROW, UIArt::BUTTON_BLUE);
}

} // namespace Brannok::UI
