/*
 * Copies a few player numbers out of a state and formats them as one line; Describe uses only the
 * copied fields, so the state need not outlive the preview.
 */
#include "core/SavePreview.h"

#include <cmath>
#include <cstdio>

namespace Brannok {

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
    // Rounds down to whole minutes: 3725 seconds give 62, printed as "1 h 02 min".
    const auto minutes = static_cast<long long>(std::floor(PlaytimeSeconds / 60.0));
    char playtime[48];
    std::snprintf(playtime, sizeof playtime, "%lld h %02lld min", minutes / 60, minutes % 60);
    return "play time " + std::string(playtime) + ", cave level " + std::to_string(CaveLevel) + ", money " +
           std::to_string(Money);
}

} // namespace Brannok
