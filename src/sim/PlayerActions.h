#pragma once

#include <set>
#include <string>
#include <vector>

#include "mining/PickaxeTrack.h"
#include "sim/PlayerPace.h"

namespace Brannok {

class SimulatedGame;
struct CaveData;
struct ItemState;
struct ResourceItemData;

// What a simulated player can do in the game, each move made through the game's own rule classes (the
// level-up and cave selection of the game manager, PickaxeUpgrades, CaveUpgrade, the storage, recycler,
// crafting, geodes, chests, key exchange, runes, shop and selling rules, the cave tasks, the daily
// calendar and the rebirth), and each paid for in play time: the screen or panel it is made on is opened,
// pressed in and closed at the player's pace (PlayerPace), the player away from the block meanwhile, and a
// geode takes as many taps as its health. Strategies decide which moves to make and when; the resources a
// move hands in are shared out here in one fixed order: first what the current cave's next level needs,
// then the recipes, then the storage (richest first), and what is left goes to the recycler.
class PlayerActions {
public:
    // Works on the game, which must outlive this (a restarted game needs new actions), at the player's
    // pace, tapping geodes at tapsPerSecond.
    PlayerActions(SimulatedGame& game, PlayerPace pace, float tapsPerSecond);

    // A new round of moves: every screen or panel is closed again, so the next move there opens it.
    void BeginMoves();

    // Opens the next cave when the experience pays it and moves to it; true when it did.
    bool LevelUp();
    // True when a level-up is affordable now.
    bool CanLevelUp() const;
    // True when every cave is open: no level-up is left.
    bool EveryCaveOpen() const;
    // The experience still missing for the next level-up (0 when it is affordable or none is left).
    int ExperienceShortOfLevelUp() const;
    // Rebirths done.
    int Rebirths() const;
    // The price of a pickaxe track's next level (0 when the track is full).
    int PickaxePrice(PickaxeTrack track) const;
    // True when the track's next level can be bought now.
    bool CanBuyPickaxe(PickaxeTrack track) const;
    // Buys one level of the track; true when it did.
    bool BuyPickaxe(PickaxeTrack track);
    // The money the current cave's next level costs (0 at its last level).
    int CaveUpgradeMoney() const;
    // The experience the current cave's next level costs (0 at its last level).
    int CaveUpgradeExperience() const;
    // True when the current cave's next level can be paid now.
    bool CanUpgradeCave() const;
    // Raises the current cave's level; true when it did.
    bool UpgradeCave();
    // The money price of the next storage level (0 at the last level).
    int StoragePrice() const;
    // True when the next storage level can be bought now.
    bool CanBuyStorage() const;
    // Buys the next storage level; true when it did.
    bool BuyStorage();
    // True when a rebirth can be made now.
    bool CanRebirth() const;
    // Rebirths and spends every rebirth point, trying the upgrades in the order of the ids listed
    // (comma separated; the content's order for the rest); true when it rebirthed.
    bool Rebirth(const std::string& upgradePreference);

    // Crafts what can be crafted, fills the storage, keeps the recycler loaded and collects it (its
    // output set to money or experience).
    void ManageResources(bool recycleForMoney);
    // Opens every chest a key is held for, places runes in free sockets (the surest first), sells the
    // hammers and the runes that cannot be placed or fed (or, with combineRunes, first melts pairs of them
    // into surer ones), opens gifts, fires dynamite, starts a booster when none runs, and breaks every
    // geode (or sells them, with sellGeodes).
    void UseItems(bool combineRunes, bool sellGeodes);
    // Trades keys up the exchange's offers (five of a rarity for one of the next) while five are held.
    void ExchangeKeysUp();
    // Collects every finished task and the daily reward when one is due.
    void CollectRewards();
    // Takes the daily reward when one is due (its panel opens by itself).
    void CollectDailyReward();
    // Ends the boosters whose time is up.
    void EndExpiredBoosters();
    // Regenerates the game shop when its time has come and buys each offer of keys or boosters that
    // costs at most the given share of the money held.
    void ShopFor(float moneyShare);

    // Units of a resource held that no cave upgrade or recipe is waiting for.
    int SpareUnits(const ResourceItemData& resource) const;

private:
    // Where a move is made: another screen, or a panel over the cave screen.
    enum class Place {
        CaveList,
        Upgrades,
        Inventory,
        Chests,
        KeyExchange,
        Tasks,
        DailyReward,
        Shop,
        Rebirth
    };
    // True for the places that are screens of the navigation bar rather than panels.
    static bool IsScreen(Place place);

    // The player makes `presses` presses at the place, opening it first when it is not open yet.
    void Spend(Place place, int presses);
    const CaveData& CurrentCave() const;
    int Reserved(const ResourceItemData& resource) const;
    void Craft();
    void FillStorage();
    void TendRecycler(bool recycleForMoney);
    void OpenChests();
    std::vector<ItemState> StacksOf(int itemType) const;
    void PlaceOrSellRunes(bool combineRunes);
    void CombineRunes();
    void UseConsumables();
    void BreakGeodes();
    void SellGeodes();

    SimulatedGame& _game;
    PlayerPace _pace;
    float _tapsPerSecond;
    std::set<Place> _open;
};

} // namespace Brannok
