#pragma once

#include <array>

namespace Brannok::UI {

// An action that loses something for good, which the game may ask about first.
enum class DestructiveAction : int {
    DeleteItem = 0, // deleting an inventory stack
    Sell = 1,       // selling items in the shop
    Rebirth = 2,    // a rebirth
};

// Whether the game asks before each destructive action, by the player's comfort settings. Deleting and
// rebirth ask unless turned off; selling asks only when turned on (it pays back what it takes).
class ConfirmationSettings {
public:
    // Number of destructive actions.
    static constexpr int ACTION_COUNT = 3;

    // True when the game asks before the action.
    static bool Asks(DestructiveAction action) { return _asks[Index(action)]; }
    // Sets whether the game asks before the action (the comfort settings do, from the preferences).
    static void SetAsks(DestructiveAction action, bool asks) { _asks[Index(action)] = asks; }
    // Whether the game asks before the action when the player never chose.
    static bool AsksByDefault(DestructiveAction action) { return action != DestructiveAction::Sell; }

private:
    static int Index(DestructiveAction action) { return static_cast<int>(action); }

    static inline std::array<bool, ACTION_COUNT> _asks = {true, false, true};
};

} // namespace Brannok::UI
