#pragma once

#include "ui/upgrades/UIPickaxeUpgradeTabBase.h"

namespace Brannok::UI {

// The auto-click card: buys levels of automatic hits; the track starts at level 0.
class UIPickaxeAutoClickUpgradeTab : public UIPickaxeUpgradeTabBase {
public:
    // Builds the card.
    UIPickaxeAutoClickUpgradeTab();

    // The pickaxe's AutoClickLevel.
    int Level() const override;

protected:
    // The designer's AutoClickUpgrade table.
    const PickaxeUpgradeData& PriceTable(const SceneData& scene) const override;
    // AddAutoClick(1) on the pickaxe.
    void AddLevel() override;
    // The pickaxe's onAutoClickChanged.
    Engine::Event<>& LevelChanged() const override;
    // The analytics event of a purchase.
    const char* AnalyticsEventName() const override { return "upgrade_pickaxe_auto_click"; }
};

} // namespace Brannok::UI
