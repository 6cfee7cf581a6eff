#pragma once

#include <string_view>

namespace Brannok {
struct PlayerState;
}

namespace Brannok::Helpers {

// Look-ups in the player's records that many rules share.
class PlayerRecords {
public:
    // True when the tutorial id is among the completed tutorials.
    static bool IsTutorialCompleted(const PlayerState& player, std::string_view id);
};

} // namespace Brannok::Helpers
