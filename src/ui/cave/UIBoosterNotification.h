#pragma once

#include <optional>

#include "core/BoosterState.h"
#include "platform/engine/Node.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class GameManager;
struct BoosterItemData;
} // namespace Brannok

namespace Brannok::UI {

class CaveActions;

// One running booster on the cave screen: its multiplier ("X2"), the time left ("04:07") and a fade
// that fills as the time runs out. When the time is over it ends the booster.
class UIBoosterNotification : public Engine::Node {
public:
    // Which of the booster's multipliers the notification shows.
    enum class Kind { Money, Experience };

    // Builds a hidden notification working with the game and the actions (both must outlive it).
    UIBoosterNotification(GameManager& gameManager, CaveActions& actions);

    // Shows a booster: ends it at once when its time is already over, otherwise shows the multiplier
    // and starts the countdown from the trusted time.
    void Set(const BoosterState& state, const BoosterItemData& definition, Kind kind);
    // Counts down on real time; ends the booster at zero, hides itself with nothing set.
    void Update(float dt) override;
    // Forgets the booster.
    void OnHidden() override;
    // Hides the notification and ends its booster.
    void TimeOut();

    // The multiplier text.
    Engine::Text& MultiplierText() const { return *_multiplier; }
    // The countdown text.
    Engine::Text& TimerText() const { return *_timer; }
    // The fade image (fill 0 at the start, 1 at the end).
    Engine::Image& Fade() const { return *_fade; }
    // The booster shown, none when hidden.
    const std::optional<BoosterState>& State() const { return _boosterState; }
    // "mm:ss" of a number of seconds left (minutes at least two digits).
    static std::string FormatTime(float seconds);

private:
    GameManager& _gameManager;
    CaveActions& _actions;
    Engine::Text* _multiplier = nullptr;
    Engine::Text* _timer = nullptr;
    Engine::Image* _fade = nullptr;
    Engine::Image* _moneyIcon = nullptr;
    Engine::Image* _experienceIcon = nullptr;
    std::optional<BoosterState> _boosterState;
    const BoosterItemData* _boosterItemData = nullptr;
    float _time = 0;
    double _setTime = 0;
    float _activeTimeLeft = 0;
};

} // namespace Brannok::UI
