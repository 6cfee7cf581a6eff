/*
 * Gives the shared upgrade card its auto-click title, icon and level event; LevelChanged
 * dereferences the pickaxe, so one must exist before it is called.
 */
#include "ui/upgrades/UIPickaxeAutoClickUpgradeTab.h"

#include "core/GameManager.h"
#include "mining/Pickaxe.h"
#include "ui/upgrades/UIUpgradeArt.h"

namespace Brannok::UI {

UIPickaxeAutoClickUpgradeTab::UIPickaxeAutoClickUpgradeTab()
    : UIPickaxeUpgradeTabBase("AutoClickUpgradeTab", "Upgrades/auto_click", UIUpgradeArt::AutoClickIcon()) {}

Engine::Event<>& UIPickaxeAutoClickUpgradeTab::LevelChanged() const {
    return Game().Pickaxe->onAutoClickChanged;
}

} // namespace Brannok::UI
