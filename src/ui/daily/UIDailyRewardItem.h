#pragma once

#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"
#include "progression/DailyRewards.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class GameContent;
class UIManager;
struct DailyRewardDataBase;
} // namespace Brannok

namespace Brannok::UI {

// One day of the daily calendar: its number, the reward's icon, count and name, and either a take button
// (the day due now), a taken mark or nothing (a later day). A line links it to the day before.
class UIDailyRewardItem : public Engine::Node {
public:
    // Height of a day's row.
    static constexpr float HEIGHT = 100;

    // Builds the empty row, width wide.
    explicit UIDailyRewardItem(float width);

    // Shows the day's reward (day counted from 1; every day after the first has a line to the one before);
    // onTake runs when its take button is pressed (after the click sound).
    void Init(UIManager& uiManager, const GameContent& content, const DailyRewardDataBase& data,
              std::function<void(UIDailyRewardItem&)> onTake, int day);
    // The look of the day: take button only when Active, mark only when Taken, faded unless Active.
    void SetSlotState(DailyRewardState state);
    // The line from the day before, lit or not.
    void LineActive(bool active);

    // The day's definition.
    const DailyRewardDataBase& Data() const { return *_data; }
    // The reward's icon.
    const Engine::SpritePtr& Icon() const;
    // The take button.
    Engine::Button& TakeButton() const { return *_takeButton; }
    // The look shown now.
    DailyRewardState State() const { return _state; }

private:
    const DailyRewardDataBase* _data = nullptr;
    DailyRewardState _state = DailyRewardState::Closed;
    Engine::Image* _slot = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Text* _dayText = nullptr;
    Engine::Text* _countText = nullptr;
    Engine::Button* _takeButton = nullptr;
    Engine::Node* _takenMark = nullptr;
    Engine::Image* _line = nullptr;
    float _width;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
