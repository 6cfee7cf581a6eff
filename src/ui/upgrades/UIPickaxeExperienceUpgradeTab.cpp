/*
 * Gives the shared upgrade card its experience title, icon and level event, which the base asks
 * for only after checking that a pickaxe exists.
 */
#include "ui/upgrades/UIPickaxeExperienceUpgradeTab.h"

#include "core/GameManager.h"
#include "mining/Pickaxe.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

UIPickaxeExperienceUpgradeTab::UIPickaxeExperienceUpgradeTab()
    : UIPickaxeUpgradeTabBase("ExperienceUpgradeTab", "Upgrades/experience", UIArt::ExperienceIcon()) {}

Engine::Event<>& UIPickaxeExperienceUpgradeTab::LevelChanged() const {
    return Game().Pickaxe->onExperienceChanged;
}

} // namespace Brannok::UI
