#pragma once

#include "ui/upgrades/UIPickaxeUpgradeTabBase.h"

namespace Brannok::UI {

// The wealth card: buys levels that let dropped money double more often.
class UIPickaxeWealthUpgradeTab : public UIPickaxeUpgradeTabBase {
public:
    // Builds the card.
    UIPickaxeWealthUpgradeTab();

    // The pickaxe's WealthLevel.
    int Level() const override;

protected:
    // The designer's WealthUpgrade table.
    const PickaxeUpgradeData& PriceTable(const SceneData& scene) const override;
    // AddWealth(1) on the pickaxe.
    void AddLevel() override;
    // The pickaxe's onWealthChanged.
    Engine::Event<>& LevelChanged() const override;
    // The analytics event of a purchase.
    const char* AnalyticsEventName() const override { return "upgrade_pickaxe_wealth"; }
};

} // namespace Brannok::UI
