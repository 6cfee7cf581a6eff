#include "ui/upgrades/UIPickaxeExperienceUpgradeTab.h"

#include "content/SceneData.h"
#include "core/GameManager.h"
#include "mining/Pickaxe.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

UIPickaxeExperienceUpgradeTab::UIPickaxeExperienceUpgradeTab()
    : UIPickaxeUpgradeTabBase("ExperienceUpgradeTab", "Upgrades/experience", UIArt::ExperienceIcon()) {}

int UIPickaxeExperienceUpgradeTab::Level() const {
    return Game().PickaxeState().ExperienceLevel;
}

const PickaxeUpgradeData& UIPickaxeExperienceUpgradeTab::PriceTable(const SceneData& scene) const {
    return scene.ExperienceUpgrade;
}

void UIPickaxeExperienceUpgradeTab::AddLevel() {
    Game().Pickaxe->AddExperience(1);
}

Engine::Event<>& UIPickaxeExperienceUpgradeTab::LevelChanged() const {
    return Game().Pickaxe->onExperienceChanged;
}

} // namespace Brannok::UI
