/*
 * Gives strategies their shared moves on top of PlayerActions, holding no state of its own.
 * Progress handles caves and rebirths, and Tidy runs the upkeep in a set order. BuyCheapest
 * repeats CanBuy, MoneyPrice and Buy, which each send storage and cave to their own calls and
 * treat other kinds as pickaxe tracks.
 */
#include "sim/PlayerRoutine.h"

#include <limits>

#include "sim/PlayerActions.h"

namespace Brannok {

namespace {

using Kind = UpgradeValues::Kind;

// Purchases in one go at most (a guard: every purchase costs money, so the loop ends long before).
constexpr int MAX_PURCHASES = 1000;

} // namespace

const std::vector<UpgradeValues::Kind> PlayerRoutine::ALL_UPGRADES = {
    Kind::Speed, Kind::Wealth, Kind::Experience, Kind::AutoClick, Kind::Storage, Kind::Cave};

void PlayerRoutine::Progress(PlayerActions& actions, const std::string& rebirthPreference,
                             bool rebirthWanted) {
    // Each pass opens one cave, so the loop stops at the first level-up refused, before a rebirth
    // is considered.
    while (actions.LevelUp()) {
    }
    if (rebirthWanted && actions.CanRebirth()) {
        actions.Rebirth(rebirthPreference);
    }
}

void PlayerRoutine::Tidy(PlayerActions& actions, const TidyWay& way) {
    // Rewards are collected before items are used, so keys or items among them can be spent in
    // this same tidy-up.
    actions.EndExpiredBoosters();
    actions.CollectRewards();
    if (way.exchangeKeys) {
        actions.ExchangeKeysUp();
    }
    actions.UseItems(way.combineRunes, way.sellGeodes);
    actions.ManageResources(way.recycleForMoney);
}

bool PlayerRoutine::CanBuy(const PlayerActions& actions, Kind kind) {
    switch (kind) {
    case Kind::Storage:
        return actions.CanBuyStorage();
    case Kind::Cave:
        return actions.CanUpgradeCave();
    default:
        return actions.CanBuyPickaxe(UpgradeValues::TrackOf(kind));
    }
}

int PlayerRoutine::MoneyPrice(const PlayerActions& actions, Kind kind) {
    switch (kind) {
    case Kind::Storage:
        return actions.StoragePrice();
    case Kind::Cave:
        return actions.CaveUpgradeMoney();
    default:
        return actions.PickaxePrice(UpgradeValues::TrackOf(kind));
    }
}

bool PlayerRoutine::Buy(PlayerActions& actions, Kind kind) {
    switch (kind) {
    case Kind::Storage:
        return actions.BuyStorage();
    case Kind::Cave:
        return actions.UpgradeCave();
    default:
        return actions.BuyPickaxe(UpgradeValues::TrackOf(kind));
    }
}

// Prices are read afresh for each purchase, since the last one changed both the money held and
// that upgrade's price. An empty list buys nothing.
void PlayerRoutine::BuyCheapest(PlayerActions& actions, const std::vector<Kind>& kinds) {
    for (int purchase = 0; purchase < MAX_PURCHASES; ++purchase) {
        const Kind* cheapest = nullptr;
        int lowest = std::numeric_limits<int>::max();
        for (const Kind& kind : kinds) {
            // Skipping what cannot be bought also keeps out finished upgrades, whose price of 0
            // would otherwise win.
            if (!CanBuy(actions, kind)) {
                continue;
            }
            // Only money is compared, even for a cave level that also costs experience. On a tie
            // the earlier kind stays: prices 50, 30, 30 pick the second.
            if (const int price = MoneyPrice(actions, kind); price < lowest) {
                lowest = price;
                cheapest = &kind;
            }
        }
        if (cheapest == nullptr || !Buy(actions, *cheapest)) {
            return;
        }
    }
}

} // namespace Brannok
