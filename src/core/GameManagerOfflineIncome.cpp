#include "core/GameManager.h"
#include "core/OfflineIncome.h"
#include "platform/engine/Log.h"
#include "services/ServerTimeManager.h"

namespace Brannok {

float GameManager::OfflineTimeSinceLastSave() const {
    const int lastSave = GameState().PlayerState.LastSaveTimestamp;
    if (lastSave <= 0) {
        return 0.0f;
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
