/*
 * Lays out one filter entry and reports its filter when pressed. Initialize wires the press once,
 * while Set can give the entry another filter afterwards.
 */
#include "ui/tasks/UITaskFilterButton.h"

#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

UITaskFilterButton::UITaskFilterButton(float width) : Engine::Button("FilterButton") {
    Size = {width, HEIGHT};
    SetColor({0.24f, 0.27f, 0.35f, 1});
    _title =
        &UIBuilder::AddText(*this, "Text", "", {0, 0}, {width - 20, HEIGHT - 8}, 28, UIArt::TEXT_LIGHT, true);
    _title->SetWrap(false);
    _line = &Add<Engine::Image>("Line");
    _line->SetColor(UIArt::PANEL_BORDER);
    _line->Size = {width - 30, 2};
    // Half the height down and 1 back up, -31 for a height of 64, puts the 2-high line on the
    // bottom edge.
    _line->AnchoredPosition = {0, -HEIGHT / 2 + 1};
}

void UITaskFilterButton::Initialize(std::function<void(TaskFilterType)> onSelect) {
    // The filter is read at the time of the press, so a later Set needs no new subscription.
    _click = onClick.Subscribe([this, onSelect] { onSelect(_filter); });
}

void UITaskFilterButton::Set(TaskFilterType filter, const std::string& title, bool isLast) {
    _filter = filter;
    SetName("Filter" + std::string(EnumName(filter)));
    _title->SetText(title);
    _line->SetActive(!isLast);
}

void UITaskFilterButton::SetSelected(bool selected) {
    _title->SetColor(selected ? UIArt::GOLD : UIArt::TEXT_LIGHT);
}

} // namespace Brannok::UI
