#pragma once

#include "ui/upgrades/UIPickaxeUpgradeTabBase.h"

namespace Brannok::UI {

// The wealth card: buys levels that let dropped money double more often.
class UIPickaxeWealthUpgradeTab : public UIPickaxeUpgradeTabBase {
public:
    // Builds the card.
    UIPickaxeWealthUpgradeTab();

protected:
    // PickaxeTrack::Wealth.
    PickaxeTrack Track() const override { return PickaxeTrack::Wealth; }
    // The pickaxe's onWealthChanged.
    Engine::Event<>& LevelChanged() const override;
};

} // namespace Brannok::UI
