#pragma once

#include "ui/upgrades/UIPickaxeUpgradeTabBase.h"

namespace Brannok::UI {

// The speed card: buys damage levels; its price growth is bent by the designer's curve over the level.
class UIPickaxeSpeedUpgradeTab : public UIPickaxeUpgradeTabBase {
public:
    // Builds the card.
    UIPickaxeSpeedUpgradeTab();

protected:
    // PickaxeTrack::Speed.
    PickaxeTrack Track() const override { return PickaxeTrack::Speed; }
    // The pickaxe's onSpeedChanged.
    Engine::Event<>& LevelChanged() const override;
};

} // namespace Brannok::UI
