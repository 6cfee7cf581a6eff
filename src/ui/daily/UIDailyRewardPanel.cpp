/*
 * Runs the daily reward calendar from the building of its window to the flight of a collected
 * reward. The constructor makes the empty texts and the close button; Init fills them, adds the
 * rows and sizes the window around them. Show may come before Init, in which case the request is
 * kept and served at Init's end. Opening locks the close controls and repaints the rows, and a
 * successful take unlocks them.
 */
#include "ui/daily/UIDailyRewardPanel.h"

#include "content/GameContent.h"
#include "content/ItemDailyRewardData.h"
#include "content/KeyDailyRewardData.h"
#include "core/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "progression/DailyRewards.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/daily/UIDailyRewardItem.h"
#include "ui/panels/UIPanelClose.h"
#include "ui/widgets/UIRewardFlights.h"

namespace Brannok::UI {

namespace {

constexpr float WIDTH = 640;
constexpr float ROW_WIDTH = 580;
constexpr float ROW_GAP = 14;
constexpr float MARGIN = 36;

} // namespace

UIDailyRewardPanel::UIDailyRewardPanel(DailyRewards& daily) : UIPanelBase(NAME), _daily(daily) {
    // The height of 1000 is provisional: Init replaces it once the number of days is known, and
    // places the texts and the button.
    Engine::Node& window = BuildWindow({WIDTH, 1000});
    _title = &UIBuilder::AddText(window, "Title", "", {0, 0}, {WIDTH - 180, 60}, 42, UIArt::GOLD, true);
    _subtitle =
        &UIBuilder::AddText(window, "Subtitle", "", {0, 0}, {WIDTH - 2 * MARGIN, 70}, 26, UIArt::TEXT_MUTED);
    _closeButton = &UIBuilder::AddButton(window, "CloseButton", "X", {0, 0}, {70, 70}, UIArt::BUTTON_RED);
}

UIDailyRewardPanel::~UIDailyRewardPanel() = default;

void UIDailyRewardPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    const Localization::Localization& localization = uiManager.GetLocalization();
    _title->SetText(localization.Translate("DailyReward/title"));
    _subtitle->SetText(localization.Translate("DailyReward/subtitle"));
    Engine::Node& window = Window();
    const auto& days = gameManager.DailyRewards();
    for (std::size_t i = 0; i < days.size(); ++i) {
        auto& item = window.Add<UIDailyRewardItem>(ROW_WIDTH);
        item.Init(
            uiManager, gameManager.Content(), *days[i], [this](UIDailyRewardItem& day) { OnTakeReward(day); },
            static_cast<int>(i) + 1);
        _items.push_back(&item);
    }
    // Every row brings its height and a gap, and the last gap is taken back. Seven days give 72 +
    // 60 + 70 + 28 + 7 * 114 - 14 = 1014, which leaves MARGIN free below the last row.
    const float height = MARGIN * 2 + 60 + 70 + 2 * ROW_GAP +
                         static_cast<float>(days.size()) * (UIDailyRewardItem::HEIGHT + ROW_GAP) - ROW_GAP;
    auto& background = static_cast<Engine::Image&>(window);
    background.Size = {WIDTH, height};
    background.SetSprite(UIArt::PanelBackground(static_cast<int>(WIDTH), static_cast<int>(height)));
    // From here y is the top edge of the next free band, measured from the window's centre, so
    // each element sits half its height below it.
    float y = height / 2 - MARGIN;
    _title->AnchoredPosition = {0, y - 30};
    _closeButton->AnchoredPosition = {WIDTH / 2 - 60, y - 20};
    y -= 60 + ROW_GAP;
    _subtitle->AnchoredPosition = {0, y - 35};
    y -= 70 + ROW_GAP;
    for (UIDailyRewardItem* item : _items) {
        item->AnchoredPosition = {0, y - UIDailyRewardItem::HEIGHT / 2};
        y -= UIDailyRewardItem::HEIGHT + ROW_GAP;
    }
    _clicks.Clear();
    _clicks.Add(UIPanelClose::OnClick(*_closeButton, *this, *_uiManager));
    _clicks.Add(Backdrop().onClick.Subscribe([this] { Close(); }));
    // Comes last because opening paints the rows made above; the flag is cleared first, so a kept
    // request is served once.
    if (std::exchange(_pending, false)) {
        Open();
    }
}

void UIDailyRewardPanel::Show() {
    if (_uiManager == nullptr) {
        _pending = true;
        return;
    }
    Open();
}

void UIDailyRewardPanel::Open() {
    UIPanelBase::Open();
    _closeButton->SetActive(false);
    Backdrop().SetInteractable(false);
    ShowDayStates();
}

void UIDailyRewardPanel::Close() {
    // The check sits here rather than in the click handlers, so it holds for whichever route calls
    // Close.
    if (_daily.CanTakeReward()) {
        return;
    }
    UIPanelBase::Close();
}

void UIDailyRewardPanel::ShowDayStates() {
    const std::vector<DailyRewardState> states = _daily.DayStates();
    for (std::size_t i = 0; i < _items.size() && i < states.size(); ++i) {
        _items[i]->SetSlotState(states[i]);
        // The due day's line is lit too: Taken, Active, Closed gives lit, lit, dark.
        _items[i]->LineActive(states[i] != DailyRewardState::Closed);
    }
}

void UIDailyRewardPanel::OnTakeReward(UIDailyRewardItem& item) {
    // Without a granted reward the row, the locks and the flight are all left alone.
    if (_daily.TakeReward() == nullptr) {
        return;
    }
    _closeButton->SetActive(true);
    Backdrop().SetInteractable(true);
    item.SetSlotState(DailyRewardState::Taken);
    FlyReward(item);
}

void UIDailyRewardPanel::FlyReward(UIDailyRewardItem& item) {
    const Engine::Vec2 from = item.WorldPivot();
    if (const auto* keys = dynamic_cast<const KeyDailyRewardData*>(&item.Data())) {
        UIRewardFlights::ToInventory(*_uiManager, item.Icon(), from, keys->Count);
    } else if (const auto* reward = dynamic_cast<const ItemDailyRewardData*>(&item.Data())) {
        if (reward->ItemData->ItemType == ItemType::Mineral) {
            UIRewardFlights::ToMoneyTab(*_uiManager, from, reward->Count);
        } else {
            UIRewardFlights::ToInventory(*_uiManager, item.Icon(), from, reward->Count);
        }
    }
}

} // namespace Brannok::UI
