#include "ui/progression/ProgressionInterface.h"

#include <memory>

#include "core/GameManager.h"
#include "progression/ProgressionSystem.h"
#include "ui/UIManager.h"
#include "ui/offline/UIOfflineIncomePanel.h"
#include "ui/rebirth/UIRebirthConfirmPanel.h"
#include "ui/rebirth/UIRebirthScreen.h"
#include "ui/rebirth/UIRebirthUpgradePanel.h"

namespace Brannok::UI {

ProgressionInterface::ProgressionInterface(UIManager& uiManager, ProgressionSystem& progression,
                                           GameManager& gameManager)
    : _uiManager(uiManager), _progression(progression), _gameManager(gameManager) {
    RegisterOfflineIncome();
    RegisterRebirth();
}

ProgressionInterface::~ProgressionInterface() {
    _gameManager.Progression.OpenOfflineIncomePanel = nullptr;
}

void ProgressionInterface::RegisterOfflineIncome() {
    _offlineIncomePanel = &_uiManager.AddPanel(std::make_unique<UIOfflineIncomePanel>());
    _gameManager.Progression.OpenOfflineIncomePanel = [this](const OfflineIncomeState& state) {
        _offlineIncomePanel->Show(state);
    };
}

void ProgressionInterface::RegisterRebirth() {
    _uiManager.SetScreen(NavigationButtonType::Rebirth, std::make_unique<UIRebirthScreen>(_progression));
    _uiManager.AddPanel(std::make_unique<UIRebirthUpgradePanel>(_progression.Game()));
    _uiManager.AddPanel(std::make_unique<UIRebirthConfirmPanel>());
}

} // namespace Brannok::UI
