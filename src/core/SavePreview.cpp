#include "core/SavePreview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Brannok {

namespace {

// Whole minutes of play, held to what a long long and a readable line can take (a preview is also shown
// of copies that are refused: their play time may be anything a float holds, or not a number).
long long WholeMinutes(double seconds) {
    constexpr double MAX_MINUTES = 1e15;
    if (!(seconds > 0)) {
        return 0;
    }
    return static_cast<long long>(std::min(std::floor(seconds / 60.0), MAX_MINUTES));
}

} // namespace

SavePreview SavePreview::Of(const GameState& state) {
    const PlayerState& player = state.PlayerState;
    SavePreview preview;
    preview.PlaytimeSeconds = static_cast<double>(player.PlaytimeSeconds.Value());
    preview.CaveLevel = player.CaveLevel;
    preview.Money = player.Money;
    preview.LastSaveTimestamp = player.LastSaveTimestamp;
    return preview;
}

std::string SavePreview::Describe() const {
    const long long minutes = WholeMinutes(PlaytimeSeconds);
    char playtime[48];
    std::snprintf(playtime, sizeof playtime, "%lld h %02lld min", minutes / 60, minutes % 60);
    return "play time " + std::string(playtime) + ", cave level " + std::to_string(CaveLevel) + ", money " +
           std::to_string(Money);
}

} // namespace Brannok
