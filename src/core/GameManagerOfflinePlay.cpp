#include "core/GameManager.h"
#include "platform/engine/Log.h"
#include "services/ServerTimeManager.h"
#include "services/UnixTime.h"

namespace Brannok {

void GameManager::TryShowDailyRewardWhenTrusted() {
    if (IsPlayingOffline()) {
        return; // the calendar waits for a trusted time
    }
    if (CaveProgression.TryShowDailyReward) {
        CaveProgression.TryShowDailyReward();
    }
}

void GameManager::BeginOfflinePlay(bool seenTime) {
    const std::int64_t lastSave = _gameState->PlayerState.LastSaveTimestamp;
    if (seenTime) {
        // Offline play starts the second after the save, so what it stamps never shares a second with
        // what the save holds.
        _services.serverTime.KeepAtLeast(lastSave + 1);
    }
    const std::int64_t start = seenTime ? _services.serverTime.ServerTime() : 1;
    _offlineStart = OfflineStamps::Start::Of(*_gameState, start, seenTime);
    Engine::Log::Warning(
        "Offline play: no trusted time yet. Offline income, the daily reward and the time the game was "
        "closed wait until one arrives; the clock goes on from " +
        (seenTime ? "the save's last time, " + UnixTime::ToUtcText(start)
                  : std::string("nothing known (the game has never seen a trusted time)")));
}

void GameManager::OnTimeTrusted(std::int64_t shown, std::int64_t now) {
    if (!_offlineStart || !_gameState) {
        return; // no game plays offline: a game that loads now uses the trusted clock from the start
    }
    const OfflineStamps::Start start = *std::exchange(_offlineStart, std::nullopt);
    const std::int64_t gap = now - shown;
    Engine::Log::Info("Offline play ends: the trusted time is " + UnixTime::ToUtcText(now) + ", " +
                      std::to_string(gap) + " s after the offline clock");
    SaveOnceAfter([&] {
        if (gap > 0) {
            OfflineStamps::Move(*_gameState, start, gap);
        }
        if (gap > 0 && start.sawTime) {
            // The gap is the time the game was closed before this run: it pays what a start would have.
            CheckBoostersExpired();
            CalculateOfflineIncome(static_cast<float>(gap), true);
            if (HaveOfflineIncome()) {
                _currentSaveCount = _saveCountToCloudSave - 1; // to every copy at once, as at start
            }
        } else if (gap > 0) {
            Engine::Log::Info("Offline play: the game had never seen a trusted time, so the time before this "
                              "run is not known and pays nothing");
        }
        onTrustedTimeArrived.Raise(start.time, std::max<std::int64_t>(gap, 0));
        TryShowDailyRewardWhenTrusted();
    });
}

} // namespace Brannok
