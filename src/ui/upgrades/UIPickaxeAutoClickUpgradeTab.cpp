#include "ui/upgrades/UIPickaxeAutoClickUpgradeTab.h"

#include "content/SceneData.h"
#include "core/GameManager.h"
#include "mining/Pickaxe.h"
#include "ui/upgrades/UIUpgradeArt.h"

namespace Brannok::UI {

UIPickaxeAutoClickUpgradeTab::UIPickaxeAutoClickUpgradeTab()
    : UIPickaxeUpgradeTabBase("AutoClickUpgradeTab", "Upgrades/auto_click", UIUpgradeArt::AutoClickIcon()) {}

int UIPickaxeAutoClickUpgradeTab::Level() const {
    return Game().PickaxeState().AutoClickLevel;
}

const PickaxeUpgradeData& UIPickaxeAutoClickUpgradeTab::PriceTable(const SceneData& scene) const {
    return scene.AutoClickUpgrade;
}

void UIPickaxeAutoClickUpgradeTab::AddLevel() {
    Game().Pickaxe->AddAutoClick(1);
}

Engine::Event<>& UIPickaxeAutoClickUpgradeTab::LevelChanged() const {
    return Game().Pickaxe->onAutoClickChanged;
}

} // namespace Brannok::UI
