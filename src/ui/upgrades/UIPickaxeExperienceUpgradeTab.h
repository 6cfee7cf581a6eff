#pragma once

#include "ui/upgrades/UIPickaxeUpgradeTabBase.h"

namespace Brannok::UI {

// The experience card: buys levels that raise the experience of destroyed blocks.
class UIPickaxeExperienceUpgradeTab : public UIPickaxeUpgradeTabBase {
public:
    // Builds the card.
    UIPickaxeExperienceUpgradeTab();

    // The pickaxe's ExperienceLevel.
    int Level() const override;

protected:
    // The designer's ExperienceUpgrade table.
    const PickaxeUpgradeData& PriceTable(const SceneData& scene) const override;
    // AddExperience(1) on the pickaxe.
    void AddLevel() override;
    // The pickaxe's onExperienceChanged.
    Engine::Event<>& LevelChanged() const override;
    // The analytics event of a purchase.
    const char* AnalyticsEventName() const override { return "upgrade_pickaxe_experience"; }
};

} // namespace Brannok::UI
