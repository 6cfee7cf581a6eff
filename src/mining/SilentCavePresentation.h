#pragma once

#include <string>

#include "mining/CavePresentation.h"

namespace Brannok {

// A cave presentation that plays no feedback at all: no sound, effect, vibration, flying item, health bar
// or text (terms are shown as themselves). What the screens would say (shown, overlays, tutorials, the
// blocks' parent) is left to the subclass: the balance simulator's screen and the benchmarks'.
class SilentCavePresentation : public CavePresentation {
public:
    void SetBlockHealthBar(float) override {}
    void PlayPickaxeHit() override {}
    void PlaySound(const std::string&) override {}
    void PlayEffect(PoolName) override {}
    void Vibrate(int) override {}
    void PlayBreakBlockCube(const BlockData&) override {}
    void FlyItemToInventory(const ItemData&) override {}
    void FlyMoney(int) override {}
    // The term itself.
    std::string Translate(const std::string& term) const override { return term; }
    void ShowCaveDropText(const std::string&) override {}
    void PlayDepthPrize() override {}
};

} // namespace Brannok
