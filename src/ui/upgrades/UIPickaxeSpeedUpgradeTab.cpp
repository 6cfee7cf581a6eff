#include "ui/upgrades/UIPickaxeSpeedUpgradeTab.h"

#include "content/SceneData.h"
#include "core/GameManager.h"
#include "mining/Pickaxe.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

UIPickaxeSpeedUpgradeTab::UIPickaxeSpeedUpgradeTab()
    : UIPickaxeUpgradeTabBase("SpeedUpgradeTab", "Upgrades/speed", UIArt::PickaxeIcon()) {}

int UIPickaxeSpeedUpgradeTab::Level() const {
    return Game().PickaxeState().DamageLevel;
}

const PickaxeUpgradeData& UIPickaxeSpeedUpgradeTab::PriceTable(const SceneData& scene) const {
    return scene.SpeedUpgrade;
}

void UIPickaxeSpeedUpgradeTab::AddLevel() {
    Game().Pickaxe->AddDamage(1);
}

Engine::Event<>& UIPickaxeSpeedUpgradeTab::LevelChanged() const {
    return Game().Pickaxe->onSpeedChanged;
}

} // namespace Brannok::UI
