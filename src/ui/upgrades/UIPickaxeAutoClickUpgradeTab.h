#pragma once

#include "ui/upgrades/UIPickaxeUpgradeTabBase.h"

namespace Brannok::UI {

// The auto-click card: buys levels of automatic hits; the track starts at level 0.
class UIPickaxeAutoClickUpgradeTab : public UIPickaxeUpgradeTabBase {
public:
    // Builds the card.
    UIPickaxeAutoClickUpgradeTab();

protected:
    // PickaxeTrack::AutoClick.
    PickaxeTrack Track() const override { return PickaxeTrack::AutoClick; }
    // The pickaxe's onAutoClickChanged.
    Engine::Event<>& LevelChanged() const override;
};

} // namespace Brannok::UI
