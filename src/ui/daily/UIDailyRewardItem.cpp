/*
 * Draws one day of the daily rewards as a row with the day, an icon, the reward text and either a
 * take button or a tick. The constructor lays out the nodes for the given width, Init fills them
 * from the reward data, and SetSlotState and LineActive then set the look. The row grants nothing
 * itself: a click calls onTake with the row, and what follows is up to that callback.
 */
#include "ui/daily/UIDailyRewardItem.h"

#include <string>

#include "content/GameContent.h"
#include "content/ItemDailyRewardData.h"
#include "content/KeyDailyRewardData.h"
#include "platform/engine/Button.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

constexpr float INACTIVE_ALPHA = 0.6f;
constexpr Engine::Color TAKEN_COLOR{0.3f, 0.75f, 0.35f, 1};
constexpr Engine::Color LINE_OFF{0.3f, 0.33f, 0.4f, 1};

// The sprite is made for the exact size of the row, which is why the width is kept in _width: each
// state change builds the background again.
Engine::SpritePtr Slot(float width, bool current) {
    return UIArt::RoundedRect(static_cast<int>(width), static_cast<int>(UIDailyRewardItem::HEIGHT), 18,
                              current ? Engine::Color{0.3f, 0.27f, 0.16f, 1} : UIArt::PANEL,
                              current ? Engine::Color{0.2f, 0.17f, 0.1f, 1} : UIArt::INSET,
                              current ? UIArt::GOLD : UIArt::PANEL_BORDER, current ? 4 : 2);
}

// "Minerals x 300", "Rare keys x 1": the reward's name and count.
std::string RewardText(const Localization::Localization& localization, const GameContent& content,
                       const DailyRewardDataBase& data) {
    if (const auto* keys = dynamic_cast<const KeyDailyRewardData*>(&data)) {
        return Localization::Localization::Format(
            localization.Translate("DailyReward/keys"),
            localization.Translate("RarityType/" + std::string(EnumName(keys->RarityType))), keys->Count);
    }
    // Whatever isn't a key reward is taken to be an item reward, with no check at run time. A
    // third kind of reward needs its own branch before this cast.
    const auto& item = static_cast<const ItemDailyRewardData&>(data);
    const IntRange chance = content.Gifts().DailyRewardChance;
    // The chance range goes into the item's own text: a range of 5 to 10 is passed as "5-10%". The
    // finished name then goes into the reward text together with the count.
    const std::string name =
        Localization::Localization::Format(localization.Translate("Items/" + item.ItemData->Id),
                                           std::to_string(chance.x) + "-" + std::to_string(chance.y) + "%");
    return Localization::Localization::Format(localization.Translate("DailyReward/item"), name, item.Count);
}

} // namespace

UIDailyRewardItem::UIDailyRewardItem(float width) : Engine::Node("Day"), _width(width) {
    Size = {width, HEIGHT};
    AddCanvasGroup();
    _slot = &Add<Engine::Image>("Slot");
    _slot->StretchToParent();
    _slot->SetSprite(Slot(width, false));
    // Columns from the left: day, icon, reward text, take button (or mark).
    _dayText =
        &UIBuilder::AddText(*this, "DayText", "", {-width / 2 + 65, 0}, {100, 40}, 28, UIArt::GOLD, true);
    _dayText->SetWrap(false);
    _icon = &Add<Engine::Image>("Icon");
    _icon->Size = {70, 70};
    _icon->AnchoredPosition = {-width / 2 + 155, 0};
    // The text fills what the fixed columns leave, 205 on the left and 150 on the right. A row 600
    // wide gives a left edge of -95 and a width of 245, so the text ends at 150, and the take
    // button starts at 228 - 64 = 164. The width must therefore be well above 355.
    const float textLeft = -width / 2 + 205;
    const float textWidth = width - 205 - 150;
    _countText = &UIBuilder::AddText(*this, "CountText", "", {textLeft + textWidth / 2, 0},
                                     {textWidth, HEIGHT - 8}, 25, UIArt::TEXT_LIGHT, true);
    _countText->SetAlignment(Engine::TextAlign::Left);
    _takeButton =
        &UIBuilder::AddButton(*this, "TakeButton", "", {width / 2 - 72, 0}, {128, 72}, UIArt::BUTTON_GREEN);
    // Sits at the same spot as the take button; SetSlotState shows at most one of the two.
    _takenMark = &Add<Engine::Image>("TakenMark");
    static_cast<Engine::Image*>(_takenMark)->SetSprite(UIArt::Circle(60, TAKEN_COLOR));
    _takenMark->Size = {60, 60};
    _takenMark->AnchoredPosition = {width / 2 - 72, 0};
    UIBuilder::AddText(*_takenMark, "Check", "\u2713", {0, 2}, {60, 60}, 40, UIArt::TEXT_LIGHT, true);
    _line = &Add<Engine::Image>("Line");
    _line->Size = {8, 16};
    // The line is 16 high and centred 6 above the upper edge, so it runs from 2 inside the row to
    // 14 above it, bridging the gap to the day before.
    _line->AnchoredPosition = {-width / 2 + 65, HEIGHT / 2 + 6};
}

void UIDailyRewardItem::Init(UIManager& uiManager, const GameContent& content,
                             const DailyRewardDataBase& data, std::function<void(UIDailyRewardItem&)> onTake,
                             int day) {
    // Kept as a pointer, so the reward data must outlive the row.
    _data = &data;
    const Localization::Localization& localization = uiManager.GetLocalization();
    SetName("Day" + std::to_string(day));
    _dayText->SetText(Localization::Localization::Format(localization.Translate("DailyReward/day"), day));
    if (const auto* keys = dynamic_cast<const KeyDailyRewardData*>(&data)) {
        _icon->SetSprite(UIArt::KeyIcon(keys->RarityType));
    } else if (const auto* item = dynamic_cast<const ItemDailyRewardData*>(&data); item && item->ItemData) {
        // Minerals show the money icon in place of an icon of their own; other items use theirs.
        _icon->SetSprite(item->ItemData->ItemType == ItemType::Mineral ? UIArt::MoneyIcon()
                                                                       : UIArt::ItemIcon(*item->ItemData));
    }
    _countText->SetText(RewardText(localization, content, data));
    static_cast<Engine::Text*>(_takeButton->Find("Text"))
        ->SetText(localization.Translate("DailyReward/take"));
    // The callback is copied into the handler, but the manager is held by reference and must
    // outlive the row.
    _click = _takeButton->onClick.Subscribe([this, &uiManager, onTake] {
        uiManager.ButtonClickSound();
        onTake(*this);
    });
    // The line leads up to the previous day, and day 1 has none.
    _line->SetActive(day > 1);
}

// Sets every part that depends on the state, so it can be called again for any change. A state
// other than Taken or Active shows neither tick nor button. Taken days are dimmed to 0.6 just like
// days still to come, and the active day alone is fully opaque.
void UIDailyRewardItem::SetSlotState(DailyRewardState state) {
    _state = state;
    _takenMark->SetActive(state == DailyRewardState::Taken);
    _takeButton->SetActive(state == DailyRewardState::Active);
    AddCanvasGroup().SetAlpha(state == DailyRewardState::Active ? 1.0f : INACTIVE_ALPHA);
    _slot->SetSprite(Slot(_width, state == DailyRewardState::Active));
}

// SetSlotState leaves this colour alone, so the connecting line has to be set separately when the
// states change.
void UIDailyRewardItem::LineActive(bool active) {
    _line->SetColor(active ? UIArt::GOLD : LINE_OFF);
}

const Engine::SpritePtr& UIDailyRewardItem::Icon() const {
    return _icon->GetSprite();
}

} // namespace Brannok::UI
