/*
 * Gives the shared upgrade card its wealth title, icon and level event, taken from the pickaxe
 * that the base checks for before subscribing.
 */
#include "ui/upgrades/UIPickaxeWealthUpgradeTab.h"

#include "core/GameManager.h"
#include "mining/Pickaxe.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

UIPickaxeWealthUpgradeTab::UIPickaxeWealthUpgradeTab()
    : UIPickaxeUpgradeTabBase("WealthUpgradeTab", "Upgrades/wealth", UIArt::MoneyIcon()) {}

Engine::Event<>& UIPickaxeWealthUpgradeTab::LevelChanged() const {
    return Game().Pickaxe->onWealthChanged;
}

} // namespace Brannok::UI
