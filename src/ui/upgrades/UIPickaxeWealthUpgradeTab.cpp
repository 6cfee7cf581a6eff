#include "ui/upgrades/UIPickaxeWealthUpgradeTab.h"

#include "content/SceneData.h"
#include "core/GameManager.h"
#include "mining/Pickaxe.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

UIPickaxeWealthUpgradeTab::UIPickaxeWealthUpgradeTab()
    : UIPickaxeUpgradeTabBase("WealthUpgradeTab", "Upgrades/wealth", UIArt::MoneyIcon()) {}

int UIPickaxeWealthUpgradeTab::Level() const {
    return Game().PickaxeState().WealthLevel;
}

const PickaxeUpgradeData& UIPickaxeWealthUpgradeTab::PriceTable(const SceneData& scene) const {
    return scene.WealthUpgrade;
}

void UIPickaxeWealthUpgradeTab::AddLevel() {
    Game().Pickaxe->AddWealth(1);
}

Engine::Event<>& UIPickaxeWealthUpgradeTab::LevelChanged() const {
    return Game().Pickaxe->onWealthChanged;
}

} // namespace Brannok::UI
