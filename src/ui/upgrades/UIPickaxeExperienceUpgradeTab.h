#pragma once

#include "ui/upgrades/UIPickaxeUpgradeTabBase.h"

namespace Brannok::UI {

// The experience card: buys levels that raise the experience of destroyed blocks.
class UIPickaxeExperienceUpgradeTab : public UIPickaxeUpgradeTabBase {
public:
    // Builds the card.
    UIPickaxeExperienceUpgradeTab();

protected:
    // PickaxeTrack::Experience.
    PickaxeTrack Track() const override { return PickaxeTrack::Experience; }
    // The pickaxe's onExperienceChanged.
    Engine::Event<>& LevelChanged() const override;
};

} // namespace Brannok::UI
