#pragma once

#include "ui/upgrades/UIPickaxeUpgradeTabBase.h"

namespace Brannok::UI {

// The speed card: buys damage levels; its price growth is bent by the designer's curve over the level.
class UIPickaxeSpeedUpgradeTab : public UIPickaxeUpgradeTabBase {
public:
    // Builds the card.
    UIPickaxeSpeedUpgradeTab();

    // The pickaxe's DamageLevel.
    int Level() const override;

protected:
    // The designer's SpeedUpgrade table.
    const PickaxeUpgradeData& PriceTable(const SceneData& scene) const override;
    // AddDamage(1) on the pickaxe.
    void AddLevel() override;
    // The pickaxe's onSpeedChanged.
    Engine::Event<>& LevelChanged() const override;
    // The analytics event of a purchase.
    const char* AnalyticsEventName() const override { return "upgrade_pickaxe_speed"; }
};

} // namespace Brannok::UI
