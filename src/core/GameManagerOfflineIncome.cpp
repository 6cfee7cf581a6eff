#include "core/GameManager.h"
#include "core/OfflineIncome.h"
#include "platform/engine/Log.h"
#include "services/ServerTimeManager.h"
#include "services/UnixTime.h"

namespace Brannok {

float GameManager::OfflineTimeSinceLastSave() const {
    const int lastSave = GameState().PlayerState.LastSaveTimestamp;
    if (lastSave < UnixTime::EARLIEST_TRUSTED) {
        return 0.0f; // never saved, or saved only on the offline clock of a game that never saw a time
    }
    return static_cast<float>(static_cast<double>(_services.serverTime.ServerTime()) - lastSave);
}

void GameManager::CalculateOfflineIncome(float offlineTime, bool limitMaxOfflineTime) {
    if (Mining == nullptr) {
        Engine::Log::Warning("OfflineIncome: no pickaxe in this scene; nothing is paid");
        return;
    }
    _offlineIncome = Brannok::OfflineIncome::Calculate(*Mining, offlineTime, limitMaxOfflineTime);
    if (_offlineIncome && Progression.OpenOfflineIncomePanel) {
        Progression.OpenOfflineIncomePanel(*_offlineIncome);
    }
}

} // namespace Brannok
