/*
 * Gives the shared upgrade card its speed title, icon and level event; the event belongs to the
 * pickaxe, which must therefore exist first.
 */
#include "ui/upgrades/UIPickaxeSpeedUpgradeTab.h"

#include "core/GameManager.h"
#include "mining/Pickaxe.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

UIPickaxeSpeedUpgradeTab::UIPickaxeSpeedUpgradeTab()
    : UIPickaxeUpgradeTabBase("SpeedUpgradeTab", "Upgrades/speed", UIArt::PickaxeIcon()) {}

Engine::Event<>& UIPickaxeSpeedUpgradeTab::LevelChanged() const {
    return Game().Pickaxe->onSpeedChanged;
}

} // namespace Brannok::UI
