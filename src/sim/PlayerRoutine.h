#pragma once

#include <string>
#include <vector>

#include "sim/UpgradeValues.h"

namespace Brannok {

class PlayerActions;

// The moves every simulated player makes the same way, whatever else their strategy does.
class PlayerRoutine {
public:
    // Every kind of upgrade on sale.
    static const std::vector<UpgradeValues::Kind> ALL_UPGRADES;

    // Opens every cave the experience pays, then rebirths when it can and `rebirthWanted` is true
    // (spending the points in the preferred order of upgrade ids, comma separated).
    static void Progress(PlayerActions& actions, const std::string& rebirthPreference,
                         bool rebirthWanted = true);
    // What a tidy-up does besides the rewards and the items.
    struct TidyWay {
        bool recycleForMoney = true; // the recycler makes money (else experience)
        bool combineRunes = false;   // runes too unsure to feed are melted in pairs before the rest is sold
        bool sellGeodes = false;     // geodes are sold rather than tapped open
        bool exchangeKeys = false;   // keys are traded up before the chests are opened
    };
    // Ends expired boosters, collects rewards, trades keys (if so), uses items and manages the resources.
    static void Tidy(PlayerActions& actions, const TidyWay& way);
    // Buys, again and again, the upgrade of the kinds that costs the least money among those it can pay.
    static void BuyCheapest(PlayerActions& actions, const std::vector<UpgradeValues::Kind>& kinds);
    // True when the upgrade of the kind can be paid now.
    static bool CanBuy(const PlayerActions& actions, UpgradeValues::Kind kind);
    // The money the upgrade of the kind costs now (0 when it is at its last level).
    static int MoneyPrice(const PlayerActions& actions, UpgradeValues::Kind kind);
    // Buys the upgrade of the kind; true when it did.
    static bool Buy(PlayerActions& actions, UpgradeValues::Kind kind);
};

} // namespace Brannok
