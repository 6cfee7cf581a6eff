/*
 * Turns a simulated player's decisions into calls on the game's rule objects, which are fetched
 * from the SimulatedGame on each call, so no progress is kept here. Queries and purchases mostly
 * pass straight through; the logic of its own lies in sharing out resources, runes and items.
 * SpareUnits takes what the current cave and the open recipes still need from what is held, and
 * both the storage and the recycler draw only on that remainder. The order of the steps within
 * ManageResources and UseItems matters, because each step works on what the one before it left.
 */
#include "sim/PlayerActions.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "content/CaveData.h"
#include "content/GameContent.h"
#include "content/ItemData.h"
#include "content/ResourceItemData.h"
#include "core/GameManager.h"
#include "economy/ChestOpening.h"
#include "economy/Crafting.h"
#include "economy/EconomySystem.h"
#include "economy/GameShop.h"
#include "economy/GeodeBreaking.h"
#include "economy/Recycling.h"
#include "economy/RuneChance.h"
#include "economy/RuneWorkshop.h"
#include "economy/Selling.h"
#include "economy/Storage.h"
#include "mining/CaveUpgrade.h"
#include "mining/PickaxeUpgrades.h"
#include "progression/CaveTasks.h"
#include "progression/DailyRewards.h"
#include "progression/ProgressionSystem.h"
#include "progression/Rebirth.h"
#include "sim/SimulatedGame.h"

namespace Brannok {

namespace {

// Sockets of the pickaxe.
constexpr int RUNE_SOCKETS = 3;
// A rune at least this sure is fed to the placed rune of its kind; a less sure one is sold.
constexpr int FEED_RUNE_CHANCE = 60;
// Most taps spent on one geode (a geode breaks long before).
constexpr int MAX_GEODE_TAPS = 100000;

// Every comma-separated id of the list, in order.
std::vector<std::string> Ids(const std::string& list) {
    std::vector<std::string> ids;
    std::stringstream in(list);
    for (std::string id; std::getline(in, id, ',');) {
        // Empty pieces are dropped, so "a,,b" gives a and b, but spaces are not trimmed and would
        // become part of an id.
        if (!id.empty()) {
            ids.push_back(id);
        }
    }
    return ids;
}

} // namespace

PlayerActions::PlayerActions(SimulatedGame& game) : _game(game) {}

const CaveData& PlayerActions::CurrentCave() const {
    GameManager& manager = _game.Manager();
    const CaveData* cave = manager.Content().FindCave(manager.GameState().PlayerState.CurrentCave);
    // An id the content does not know falls back to the first cave, so the list of caves must not
    // be empty.
    return cave != nullptr ? *cave : manager.Caves().front();
}

bool PlayerActions::CanLevelUp() const {
    GameManager& manager = _game.Manager();
    return !EveryCaveOpen() &&
           manager.GameState().PlayerState.Experience >= manager.GetExperienceCountToNextLevel();
}

bool PlayerActions::EveryCaveOpen() const {
    GameManager& manager = _game.Manager();
    // Levels count from 1: with five caves, level 5 means that all are open.
    return manager.GameState().PlayerState.CaveLevel >= static_cast<int>(manager.Caves().size());
}

int PlayerActions::ExperienceShortOfLevelUp() const {
    GameManager& manager = _game.Manager();
    if (EveryCaveOpen()) {
        return 0;
    }
    return std::max(0, manager.GetExperienceCountToNextLevel() - manager.GameState().PlayerState.Experience);
}

int PlayerActions::Rebirths() const {
    return _game.Manager().GameState().PlayerState.Stats.RebirthCount;
}

bool PlayerActions::LevelUp() {
    if (!CanLevelUp()) {
        return false;
    }
    GameManager& manager = _game.Manager();
    manager.UpgradeLevel();
    const int level = manager.GameState().PlayerState.CaveLevel;
    // Level n is the cave at index n - 1, so reaching level 3 selects the entry at index 2.
    // CanLevelUp has checked that the level was still below the number of caves, which leaves room
    // for a step of one.
    manager.SelectCave(manager.Caves()[static_cast<std::size_t>(level - 1)].Id);
    return true;
}

int PlayerActions::PickaxePrice(PickaxeTrack track) const {
    const PickaxeUpgrades upgrades(_game.Manager());
    return upgrades.IsMaxLevel(track) ? 0 : upgrades.Price(track);
}

bool PlayerActions::CanBuyPickaxe(PickaxeTrack track) const {
    return PickaxeUpgrades(_game.Manager()).CanBuy(track);
}

bool PlayerActions::BuyPickaxe(PickaxeTrack track) {
    return PickaxeUpgrades(_game.Manager()).Buy(track);
}

int PlayerActions::CaveUpgradeMoney() const {
    const CaveLevelData* cost = CaveUpgrade::NextLevelCost(_game.Manager(), CurrentCave());
    // A null cost means there is no next level, and a negative amount in the content counts as 0.
    return cost != nullptr ? std::max(0, cost->MineralsCountToUnlock) : 0;
}

int PlayerActions::CaveUpgradeExperience() const {
    const CaveLevelData* cost = CaveUpgrade::NextLevelCost(_game.Manager(), CurrentCave());
    return cost != nullptr ? std::max(0, cost->ExperienceCountToUnlock) : 0;
}

bool PlayerActions::CanUpgradeCave() const {
    return CaveUpgrade::CanUpgrade(_game.Manager(), CurrentCave());
}

bool PlayerActions::UpgradeCave() {
    return CaveUpgrade::Upgrade(_game.Manager(), CurrentCave());
}

int PlayerActions::StoragePrice() const {
    const Storage& storage = _game.Economy().Storage();
    return storage.IsMaxLevel() ? 0 : storage.GetStorageUpgradePrice(storage.State().Level);
}

bool PlayerActions::CanBuyStorage() const {
    return _game.Economy().Storage().CanUpgradeStorage();
}

bool PlayerActions::BuyStorage() {
    return _game.Economy().Storage().BuyUpgrade();
}

bool PlayerActions::CanRebirth() const {
    return _game.Progression().Rebirth().CanRebirth();
}

bool PlayerActions::Rebirth(const std::string& upgradePreference) {
    // The points are spent only after a rebirth that went through; a refused one leaves the
    // upgrades alone.
    if (!_game.Progression().Rebirth().OnRebirth()) {
        return false;
    }
    ProgressionGame& game = _game.Progression().Game();
    const GameContent& content = _game.Manager().Content();
    std::vector<const RebirthUpgrade*> order;
    // Ids the content does not know are skipped. The whole content list is appended afterwards, so
    // a preferred upgrade stands in the order twice, which changes nothing because its earlier
    // place is tried first.
    for (const std::string& id : Ids(upgradePreference)) {
        if (const RebirthUpgrade* upgrade = content.FindRebirthUpgrade(id)) {
            order.push_back(upgrade);
        }
    }
    for (const RebirthUpgrade& upgrade : content.RebirthUpgrades()) {
        order.push_back(&upgrade);
    }
    // Each purchase sends the scan back to the front, so the first upgrade is raised until it
    // refuses, and only then does the next one get its turn. The loop ends when a full pass buys
    // nothing.
    for (bool bought = true; bought;) {
        bought = false;
        for (const RebirthUpgrade* upgrade : order) {
            if (Brannok::Rebirth::BuyUpgradeLevel(game, *upgrade)) {
                bought = true;
                break;
            }
        }
    }
    return true;
}

// Adds up the current cave's next level and every recipe not crafted yet, whether or not they can
// be paid now. A cave that needs 20 units and an open recipe that needs 15 hold back 35.
int PlayerActions::Reserved(const ResourceItemData& resource) const {
    int reserved = 0;
    if (const CaveLevelData* cost = CaveUpgrade::NextLevelCost(_game.Manager(), CurrentCave())) {
        for (const CaveLevelItemData& need : cost->ItemsToUnlock) {
            // Resources are matched by address, so the argument must be the content's own object;
            // a copy would find nothing reserved.
            if (need.ItemData == &resource) {
                reserved += need.Count;
            }
        }
    }
    const Crafting& crafting = _game.Economy().Crafting();
    for (const CraftItemData& recipe : crafting.Recipes()) {
        if (recipe.ResourceToCraft == &resource && !crafting.IsCrafted(recipe)) {
            reserved += recipe.CountToCraft;
        }
    }
    return reserved;
}

int PlayerActions::SpareUnits(const ResourceItemData& resource) const {
    const PlayerState& player = _game.Manager().GameState().PlayerState;
    // With 35 units reserved, holding 50 leaves 15 spare, and holding 30 leaves 0 rather than a
    // negative count.
    return std::max(0, CaveUpgrade::OwnedCount(player, resource) - Reserved(resource));
}

void PlayerActions::ManageResources(bool recycleForMoney) {
    // Crafting goes first because a crafted recipe no longer counts in Reserved, so the two later
    // steps see the up-to-date spare units.
    Craft();
    FillStorage();
    TendRecycler(recycleForMoney);
}

void PlayerActions::Craft() {
    Crafting& crafting = _game.Economy().Crafting();
    for (const CraftItemData& recipe : crafting.Recipes()) {
        if (crafting.CanCraft(recipe)) {
            crafting.Craft(recipe);
        }
    }
}

void PlayerActions::FillStorage() {
    Storage& storage = _game.Economy().Storage();
    // The resources are gathered as pointers into the content before anything is placed, so
    // placing can change the player's stacks without disturbing a loop over them.
    std::vector<const ResourceItemData*> held;
    for (const ResourceItemState& stack : _game.Manager().GameState().PlayerState.ResourceItems) {
        const ResourceItemData* resource = _game.Manager().Content().FindResourceItem(stack.Id);
        if (resource != nullptr && SpareUnits(*resource) > 0) {
            held.push_back(resource);
        }
    }
    // The most experience per unit comes first, so limited room goes to the richest resources.
    std::sort(held.begin(), held.end(), [&](const ResourceItemData* a, const ResourceItemData* b) {
        return storage.ExperiencePerUnit(*a) > storage.ExperiencePerUnit(*b);
    });
    for (const ResourceItemData* resource : held) {
        // The spare units are counted afresh for each resource. The first one of which nothing
        // could be placed ends the filling, and the poorer ones are not tried.
        if (storage.PlaceResources(resource->Id, SpareUnits(*resource)) == 0) {
            return;
        }
    }
}

void PlayerActions::TendRecycler(bool recycleForMoney) {
    Recycling& recycling = _game.Economy().Recycling();
    recycling.CalculateOfflineIncome();
    // Output that is ready is collected before the type may be switched below, so it is taken
    // while the recycler still has its old setting.
    if (recycling.CanCollect()) {
        recycling.Collect();
    }
    const int wanted = recycleForMoney ? Recycling::MINERALS_TYPE : Recycling::EXPERIENCE_TYPE;
    if (recycling.State().RecycleType != wanted) {
        recycling.SwitchType();
    }
    // A batch already in the recycler is left to run; the choice below is made only when it is
    // empty.
    if (recycling.IsLoaded()) {
        return;
    }
    // The deepest resource pays the most per second of recycling.
    const ResourceItemData* best = nullptr;
    for (const ResourceItemState& stack : _game.Manager().GameState().PlayerState.ResourceItems) {
        const ResourceItemData* resource = _game.Manager().Content().FindResourceItem(stack.Id);
        // Only a strictly longer time replaces the best so far, so a tie goes to the earlier
        // stack: times of 30, 60 and 60 pick the second. Resources without spare units are passed
        // over even if they take longer.
        if (resource != nullptr && SpareUnits(*resource) > 0 &&
            (best == nullptr || resource->RecyclingTime > best->RecyclingTime)) {
            best = resource;
        }
    }
    if (best != nullptr) {
        recycling.LoadBatch(best->Id, SpareUnits(*best));
    }
}

void PlayerActions::UseItems() {
    // Chests go first, so whatever they add to the bag is handled by the later steps of the same
    // call. A rune that turns up after the rune step waits for the next call.
    OpenChests();
    PlaceOrSellRunes();
    UseConsumables();
    BreakGeodes();
}

void PlayerActions::OpenChests() {
    GameManager& manager = _game.Manager();
    for (const ChestData& chest : manager.Content().Scene().Chests) {
        // The opening is part of the condition, so the loop stops when the keys of this rarity run
        // out and also when an opening fails with a key still held.
        while (manager.GetPlayerKeyCount(chest.ChestRarityType) > 0 && ChestOpening::Open(manager, chest)) {
        }
    }
}

void PlayerActions::PlaceOrSellRunes() {
    GameManager& manager = _game.Manager();
    RuneWorkshop runes(manager);
    // Returns copies of the stacks of one type, the surest first. Copies are needed because
    // placing, connecting and selling can change the player's item list while the loops below run.
    const auto stacksOf = [&](ItemType type) {
        std::vector<ItemState> stacks;
        for (const ItemState& stack : manager.GameState().PlayerState.Items) {
            const ItemData* item = manager.Content().FindItem(stack.Id);
            if (item != nullptr && item->ItemType == type) {
                stacks.push_back(stack);
            }
        }
        std::sort(stacks.begin(), stacks.end(), [](const ItemState& a, const ItemState& b) {
            return RuneChance::Percentage(a.CustomValue) > RuneChance::Percentage(b.CustomValue);
        });
        return stacks;
    };
    for (const ItemState& stack : stacksOf(ItemType::Rune)) {
        // A kind takes one socket at most: once its id is placed, the loop condition fails. With
        // stacks of the same rune at 80 and 40 percent, the 80 is placed and the 40 gets no
        // socket.
        for (int slot = 0; slot < RUNE_SOCKETS && !runes.IsPlaced(stack.Id); ++slot) {
            if (runes.PlacedRune(slot) == nullptr) {
                runes.Place(slot, stack);
            }
        }
    }
    Selling& selling = _game.Economy().Selling();
    // The list is built again so that it shows the stacks as they are after the placing.
    for (const ItemState& stack : stacksOf(ItemType::Rune)) {
        for (int slot = 0; slot < RUNE_SOCKETS; ++slot) {
            const PickaxeRuneState* placed = runes.PlacedRune(slot);
            // Both conditions must hold for feeding: a rune at 60 percent whose kind is placed is
            // fed, while one at 59 percent, or one of a kind without a socket, goes on to the
            // sale.
            const bool sure = RuneChance::Percentage(stack.CustomValue) >= FEED_RUNE_CHANCE;
            if (placed != nullptr && placed->Id == stack.Id && sure) {
                while (runes.CanConnect(slot, stack) && runes.Connect(slot, stack)) {
                }
            }
        }
        selling.Sell(stack.Id, stack.CustomValue, stack.Count);
    }
    for (const ItemState& stack : stacksOf(ItemType::Hammer)) {
        selling.Sell(stack.Id, stack.CustomValue, stack.Count);
    }
}

void PlayerActions::UseConsumables() {
    GameManager& manager = _game.Manager();
    // Using an item can change the list being walked, which would make the iterator invalid, so
    // each use breaks off the scan and starts a new one. The scan is repeated until a pass finds
    // nothing to use.
    for (bool used = true; used;) {
        used = false;
        for (const ItemState& stack : manager.GameState().PlayerState.Items) {
            const ItemData* item = manager.Content().FindItem(stack.Id);
            if (item == nullptr) {
                continue;
            }
            const bool booster = item->ItemType == ItemType::Booster;
            // Asked again for each item, so while one booster runs the others stay in the bag;
            // gifts and dynamite do not depend on it.
            const bool boosterFree = manager.GameState().PlayerState.BoosterStates.empty();
            if (item->ItemType == ItemType::Gift || item->ItemType == ItemType::Dynamite ||
                (booster && boosterFree)) {
                // A copy, because the stack it comes from may be removed from the list during the
                // use.
                const ItemState identity = stack;
                manager.UseItem(identity);
                used = true;
                break;
            }
        }
    }
}

void PlayerActions::BreakGeodes() {
    GameManager& manager = _game.Manager();
    GeodeBreaking& geodes = _game.Economy().GeodeBreaking();
    // Each pass deals with one geode. The flag is set only by a tap, so the loop ends when no
    // geode is active and none could be loaded.
    for (bool found = true; found;) {
        found = false;
        // A geode left active from before is broken first; a new one is loaded only when none is
        // active.
        if (geodes.ActiveGeode() == nullptr) {
            for (const ItemState& stack : manager.GameState().PlayerState.Items) {
                const ItemData* item = manager.Content().FindItem(stack.Id);
                if (item != nullptr && item->ItemType == ItemType::Geode) {
                    const std::string id = stack.Id;
                    geodes.LoadGeode(id);
                    break;
                }
            }
        }
        for (int tap = 0; geodes.ActiveGeode() != nullptr && tap < MAX_GEODE_TAPS; ++tap) {
            found = true;
            geodes.DoDamage();
        }
    }
}

void PlayerActions::CollectRewards() {
    CaveTasks& tasks = _game.Progression().Tasks();
    // Runs from the last task to the first, so a task removed on taking its reward does not shift
    // those still to come. Three tasks are visited as 2, 1, 0. The test compares before it
    // decrements, so an empty list never enters the body with a wrapped index.
    for (std::size_t i = _game.Manager().GameState().PlayerState.Tasks.size(); i-- > 0;) {
        tasks.TakeReward(i);
    }
    DailyRewards& daily = _game.Progression().Daily();
    if (daily.TryShowDailyReward()) {
        daily.TakeReward();
    }
}

void PlayerActions::EndExpiredBoosters() {
    _game.Manager().CheckBoostersExpired();
}

void PlayerActions::ShopFor(float moneyShare) {
    GameManager& manager = _game.Manager();
    GameShop& shop = _game.Economy().GameShop();
    // The shop is brought up to date before its offers are read, so none is judged that is about
    // to be replaced.
    shop.TryAutoUpdate();
    for (int i = 0; i < GameShop::OFFER_COUNT; ++i) {
        const ShopItemState* offer = shop.Offer(i);
        // An empty slot and an unknown item id both end up as a null item and are skipped.
        const ItemData* item = offer != nullptr ? manager.Content().FindItem(offer->Id) : nullptr;
        if (item == nullptr || (item->ItemType != ItemType::Key && item->ItemType != ItemType::Booster)) {
            continue;
        }
        // The money is read once per offer, so the limit stays fixed while that offer is bought
        // repeatedly. With 1000 held and a share of 0.05, each purchase may cost up to 50 even as
        // the balance falls; the next offer starts from the new balance.
        const float money = static_cast<float>(manager.GameState().PlayerState.Money.Value());
        while (shop.CanBuy(i) && static_cast<float>(shop.Price(*shop.Offer(i))) <= moneyShare * money) {
            shop.Buy(i);
        }
    }
}

} // namespace Brannok
