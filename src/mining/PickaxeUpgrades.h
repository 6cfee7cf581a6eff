#pragma once

#include "mining/PickaxeTrack.h"

namespace Brannok {

class GameManager;
struct PickaxeUpgradeData;
struct SceneData;

// Buying pickaxe levels with money: each track's next level costs its designer price table's price at
// the current level, a full track sells nothing, and a purchase is logged with the figures from before
// it, paid and then raised through the pickaxe. The upgrades screen's cards and the balance simulator
// buy through it.
class PickaxeUpgrades {
public:
    // Works on the game manager's state and pickaxe; the manager must outlive this.
    explicit PickaxeUpgrades(GameManager& gameManager);

    // The track's price table among the designer values.
    static const PickaxeUpgradeData& PriceTable(const SceneData& scene, PickaxeTrack track);
    // The analytics event of a purchase on the track.
    static const char* AnalyticsEventName(PickaxeTrack track);

    // The track's current level.
    int Level(PickaxeTrack track) const;
    // True when the track has reached its table's maximum.
    bool IsMaxLevel(PickaxeTrack track) const;
    // The money price of the track's next level.
    int Price(PickaxeTrack track) const;
    // True while the track is not full, the scene has a pickaxe and the money pays the price.
    bool CanBuy(PickaxeTrack track) const;
    // Logs the purchase, takes the price and raises the track by one level; false (nothing changes)
    // when CanBuy is false.
    bool Buy(PickaxeTrack track);

private:
    void LogPurchase(PickaxeTrack track) const;

    GameManager& _gameManager;
};

} // namespace Brannok
