#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Brannok {
class DailyRewards;
}

namespace Brannok::UI {

class UIDailyRewardItem;

// The daily calendar: one row per day, the due day with its take button, the days before it taken and
// the days after it closed. It cannot be closed (button, background or Esc) until the due reward has
// been collected.
class UIDailyRewardPanel : public UIPanelBase {
public:
    // Name of the panel node.
    static constexpr const char* NAME = "DailyRewardPanel";

    // Builds the hidden panel over the calendar, which must outlive it.
    explicit UIDailyRewardPanel(DailyRewards& daily);
    ~UIDailyRewardPanel() override;

    // Builds a row per day and wires the buttons; opens if a reward became due before.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Opens now, or once initialised.
    void Show();
    // Opens with the close button hidden and every day's look from the streak.
    void Open() override;
    // Closes only once nothing is due any more.
    void Close() override;
    // Collects the due reward and lets the panel close.
    void OnTakeReward(UIDailyRewardItem& item);

    // The day rows, in calendar order.
    const std::vector<UIDailyRewardItem*>& Items() const { return _items; }
    // The close button.
    Engine::Button& CloseButton() const { return *_closeButton; }

private:
    void ShowDayStates();
    void FlyReward(UIDailyRewardItem& item);

    DailyRewards& _daily;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    bool _pending = false;
    Engine::Text* _title = nullptr;
    Engine::Text* _subtitle = nullptr;
    Engine::Button* _closeButton = nullptr;
    std::vector<UIDailyRewardItem*> _items;
    Engine::SubscriptionBag _clicks;
};

} // namespace Brannok::UI
