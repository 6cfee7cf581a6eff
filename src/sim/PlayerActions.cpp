/*
 * Carries out a simulated player's moves on the game's systems and charges the time they would
 * take a person. Moves report their presses to Spend, which adds the cost of opening a place the
 * first time it is used since BeginMoves and keeps the simulated screen busy for the sum.
 * ManageResources, UseItems and CollectRewards run smaller moves in a fixed order. SpareUnits
 * stands between the player's resources and the storage and recycler, so that neither takes what
 * the next cave level or an uncrafted recipe needs.
 */
#include "sim/PlayerActions.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "content/CaveData.h"
#include "content/GameContent.h"
#include "content/GameData.h"
#include "content/ItemData.h"
#include "content/KeyExchangeOffer.h"
#include "content/ResourceItemData.h"
#include "core/GameManager.h"
#include "economy/ChestOpening.h"
#include "economy/Crafting.h"
#include "economy/EconomySystem.h"
#include "economy/GameShop.h"
#include "economy/GeodeBreaking.h"
#include "economy/KeyExchange.h"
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
#include "sim/SimulatedScreen.h"
#include "sim/SimulatedTutorials.h"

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
        // Skips empty entries, so "a,,b" gives two ids and an empty list gives none.
        if (!id.empty()) {
            ids.push_back(id);
        }
    }
    return ids;
}

} // namespace

PlayerActions::PlayerActions(SimulatedGame& game, PlayerPace pace, float tapsPerSecond)
    : _game(game), _pace(pace), _tapsPerSecond(tapsPerSecond) {}

// Forgets which places were opened, so the next move in each pays for opening it again. Without
// this call, a place once opened would stay free to open.
void PlayerActions::BeginMoves() {
    _open.clear();
}

// Places not named here count as panels, which pay no coming-in time.
bool PlayerActions::IsScreen(Place place) {
    return place == Place::Upgrades || place == Place::Inventory || place == Place::Shop ||
           place == Place::Rebirth;
}

// Charges the given presses, plus the opening if the place is new since BeginMoves. One press on
// the upgrades screen costs three presses and screenShow the first time, and one press after that;
// one press in the chests panel costs three, then one.
void PlayerActions::Spend(Place place, int presses) {
    const bool screen = IsScreen(place);
    double seconds = presses * _pace.press;
    if (_open.insert(place).second) {
        // A screen: its button, its coming in and the button back to the cave; a panel: its button and its
        // close button. The cave list closes by itself once the new cave is chosen, and the daily reward's
        // panel opens by itself.
        const bool onePress = place == Place::CaveList || place == Place::DailyReward;
        seconds += screen ? 2 * _pace.press + _pace.screenShow : (onePress ? 1 : 2) * _pace.press;
        // Runs only on a first opening, so the tutorials hear of a page once per round of moves.
        if (place == Place::Upgrades) {
            _game.Tutorials().OpenPage(SimulatedTutorials::Page::Upgrades);
        } else if (place == Place::Shop) {
            _game.Tutorials().OpenPage(SimulatedTutorials::Page::Shop);
        } else if (place == Place::Inventory) {
            _game.Tutorials().OpenPage(SimulatedTutorials::Page::Inventory);
        }
    }
    _game.Screen().Busy(seconds, screen);
}

// An id the content does not know falls back to the first cave, so there must be at least one
// cave.
const CaveData& PlayerActions::CurrentCave() const {
    GameManager& manager = _game.Manager();
    const CaveData* cave = manager.Content().FindCave(manager.GameState().PlayerState.CurrentCave);
    return cave != nullptr ? *cave : manager.Caves().front();
}

// Refusing once every cave is open also keeps LevelUp's index into the caves within range.
bool PlayerActions::CanLevelUp() const {
    GameManager& manager = _game.Manager();
    return !EveryCaveOpen() &&
           manager.GameState().PlayerState.Experience >= manager.GetExperienceCountToNextLevel();
}

bool PlayerActions::EveryCaveOpen() const {
    GameManager& manager = _game.Manager();
    return manager.GameState().PlayerState.CaveLevel >= static_cast<int>(manager.Caves().size());
}

// The result is 0 both when the experience suffices and when no cave is left to open, so it does
// not by itself mean that LevelUp would succeed.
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
    Spend(Place::CaveList, 1);
    manager.UpgradeLevel();
    // Read after UpgradeLevel, so this is the new level. Levels count from 1 and caves from 0:
    // reaching level 2 selects the cave at index 1.
    const int level = manager.GameState().PlayerState.CaveLevel;
    manager.SelectCave(manager.Caves()[static_cast<std::size_t>(level - 1)].Id);
    return true;
}

// A price of 0 stands for a track at its highest level, not for a free upgrade; CanBuyPickaxe
// tells whether a purchase is possible.
int PlayerActions::PickaxePrice(PickaxeTrack track) const {
    const PickaxeUpgrades upgrades(_game.Manager());
    return upgrades.IsMaxLevel(track) ? 0 : upgrades.Price(track);
}

bool PlayerActions::CanBuyPickaxe(PickaxeTrack track) const {
    return PickaxeUpgrades(_game.Manager()).CanBuy(track);
}

bool PlayerActions::BuyPickaxe(PickaxeTrack track) {
    if (!PickaxeUpgrades(_game.Manager()).Buy(track)) {
        return false;
    }
    Spend(Place::Upgrades, 1);
    return true;
}

// Gives 0 when the cave has no next level and also when the content's amount is negative, so
// CanUpgradeCave has to decide whether the upgrade can be had. CaveUpgradeExperience follows the
// same rule.
int PlayerActions::CaveUpgradeMoney() const {
    const CaveLevelData* cost = CaveUpgrade::NextLevelCost(_game.Manager(), CurrentCave());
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
    if (!CaveUpgrade::Upgrade(_game.Manager(), CurrentCave())) {
        return false;
    }
    Spend(Place::CaveList, 3); // the cave's arrow, the upgrade button and the upgrade panel's close
    return true;
}

// As with the pickaxe, 0 means there is nothing left to buy.
int PlayerActions::StoragePrice() const {
    const Storage& storage = _game.Economy().Storage();
    return storage.IsMaxLevel() ? 0 : storage.GetStorageUpgradePrice(storage.State().Level);
}

bool PlayerActions::CanBuyStorage() const {
    return _game.Economy().Storage().CanUpgradeStorage();
}

bool PlayerActions::BuyStorage() {
    if (!_game.Economy().Storage().BuyUpgrade()) {
        return false;
    }
    Spend(Place::Inventory, 2); // the storage's button and its upgrade button
    return true;
}

bool PlayerActions::CanRebirth() const {
    return _game.Progression().Rebirth().CanRebirth();
}

// Rebirths, then spends the points on upgrades, the preferred ids first. Returns false, with no
// time charged, when the rebirth is refused; points left unspent do not change the true result.
bool PlayerActions::Rebirth(const std::string& upgradePreference) {
    if (!_game.Progression().Rebirth().OnRebirth()) {
        return false;
    }
    Spend(Place::Rebirth, 2); // the rebirth button and the confirmation
    ProgressionGame& game = _game.Progression().Game();
    const GameContent& content = _game.Manager().Content();
    std::vector<const RebirthUpgrade*> order;
    for (const std::string& id : Ids(upgradePreference)) {
        // Ids the content does not know are dropped without an error.
        if (const RebirthUpgrade* upgrade = content.FindRebirthUpgrade(id)) {
            order.push_back(upgrade);
        }
    }
    // Appends every upgrade, so points go on to the others once the preferred ones cannot be
    // bought. A preferred upgrade is then listed twice, which only means a second try later in the
    // same pass.
    for (const RebirthUpgrade& upgrade : content.RebirthUpgrades()) {
        order.push_back(&upgrade);
    }
    // Each purchase starts the pass again from the front, so the first upgrade is raised as far as
    // it can be before the second gets a turn. The loop ends with a pass that buys nothing.
    for (bool bought = true; bought;) {
        bought = false;
        for (const RebirthUpgrade* upgrade : order) {
            // The qualified name is needed because the method Rebirth hides the class of that name
            // here.
            if (Brannok::Rebirth::BuyUpgradeLevel(game, *upgrade)) {
                Spend(Place::Rebirth, 3); // the upgrade's tab, its upgrade button and the panel's close
                bought = true;
                break;
            }
        }
    }
    return true;
}

// Adds up what the current cave's next level and all uncrafted recipes ask of this resource. Needs
// of 20 and 5 reserve 25, so SpareUnits gives 15 of 40 owned units and 0 of 10.
int PlayerActions::Reserved(const ResourceItemData& resource) const {
    int reserved = 0;
    if (const CaveLevelData* cost = CaveUpgrade::NextLevelCost(_game.Manager(), CurrentCave())) {
        for (const CaveLevelItemData& need : cost->ItemsToUnlock) {
            // Compares addresses, so the caller must pass the content's own object and not a copy.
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
    return std::max(0, CaveUpgrade::OwnedCount(player, resource) - Reserved(resource));
}

// Crafting comes first because units held back for a recipe are of use only there. The storage
// then chooses from the spare units, and the recycler gets what is left.
void PlayerActions::ManageResources(bool recycleForMoney) {
    Craft();
    FillStorage();
    TendRecycler(recycleForMoney);
}

void PlayerActions::Craft() {
    Crafting& crafting = _game.Economy().Crafting();
    for (const CraftItemData& recipe : crafting.Recipes()) {
        if (crafting.CanCraft(recipe)) {
            crafting.Craft(recipe);
            Spend(Place::Inventory, 2); // the craft page and the recipe's button
        }
    }
}

void PlayerActions::FillStorage() {
    Storage& storage = _game.Economy().Storage();
    // At the full rate more resources would gain nothing, so they are left for the recycler.
    if (storage.State().ExperiencePerSecond >=
        storage.GetStorageMaxExperiencePerSecond(storage.State().Level)) {
        return;
    }
    struct Spare {
        const ResourceItemData* resource;
        int units;
        float perUnit;
    };
    // The spare units are gathered before any is placed, so the list of stacks is not walked while
    // placing may change it.
    std::vector<Spare> spares;
    for (const ResourceItemState& stack : _game.Manager().GameState().PlayerState.ResourceItems) {
        const ResourceItemData* resource = _game.Manager().Content().FindResourceItem(stack.Id);
        const int units = resource != nullptr ? SpareUnits(*resource) : 0;
        if (units > 0) {
            spares.push_back({resource, units, storage.ExperiencePerUnit(*resource)});
        }
    }
    // The most experience per unit goes first, so limited room is filled with the best resources.
    std::sort(spares.begin(), spares.end(),
              [](const Spare& a, const Spare& b) { return a.perUnit > b.perUnit; });
    for (const Spare& spare : spares) {
        // Nothing placed is taken as a full storage, which ends the filling rather than trying
        // poorer resources.
        if (storage.PlaceResources(spare.resource->Id, spare.units) == 0) {
            return;
        }
        Spend(Place::Inventory, 3); // the storage, the resource's tab and the count
    }
}

// Collects, then sets the type, then loads, so a finished batch is out of the way before the next
// one goes in.
void PlayerActions::TendRecycler(bool recycleForMoney) {
    Recycling& recycling = _game.Economy().Recycling();
    recycling.CalculateOfflineIncome();
    if (recycling.CanCollect()) {
        recycling.Collect();
        Spend(Place::Inventory, 2); // the recycling page and its collect button
    }
    const int wanted = recycleForMoney ? Recycling::MINERALS_TYPE : Recycling::EXPERIENCE_TYPE;
    // Switches once at most, relying on a single switch to lead from the other type to the wanted
    // one.
    if (recycling.State().RecycleType != wanted) {
        recycling.SwitchType();
        Spend(Place::Inventory, 1);
    }
    // A batch still in the recycler is left to run; nothing is added to it.
    if (recycling.IsLoaded()) {
        return;
    }
    // The deepest resource pays the most per second of recycling.
    const ResourceItemData* best = nullptr;
    int bestUnits = 0;
    for (const ResourceItemState& stack : _game.Manager().GameState().PlayerState.ResourceItems) {
        const ResourceItemData* resource = _game.Manager().Content().FindResourceItem(stack.Id);
        const int units = resource != nullptr ? SpareUnits(*resource) : 0;
        // The strict comparison lets the earlier stack win when two recycling times are equal.
        if (units > 0 && (best == nullptr || resource->RecyclingTime > best->RecyclingTime)) {
            best = resource;
            bestUnits = units;
        }
    }
    if (best != nullptr) {
        recycling.LoadBatch(best->Id, bestUnits);
        Spend(Place::Inventory, 3); // the slot, the resource's tab and the count
    }
}

// Chests are opened first, so that what comes out of them can be placed, used or sold in the same
// round.
void PlayerActions::UseItems(bool combineRunes, bool sellGeodes) {
    OpenChests();
    PlaceOrSellRunes(combineRunes);
    UseConsumables();
    if (sellGeodes) {
        SellGeodes();
    } else {
        BreakGeodes();
    }
}

void PlayerActions::OpenChests() {
    GameManager& manager = _game.Manager();
    for (const ChestData& chest : manager.Content().Scene().Chests) {
        // The loop also stops when Open fails, as the key count alone might then never fall.
        while (manager.GetPlayerKeyCount(chest.ChestRarityType) > 0 && ChestOpening::Open(manager, chest)) {
            Spend(Place::Chests, 1); // quick opening: one press a chest
        }
    }
}

void PlayerActions::ExchangeKeysUp() {
    GameManager& manager = _game.Manager();
    for (const KeyExchangeOffer& offer : manager.Content().Scene().KeyExchangeOffers) {
        if (offer.NewKeyType <= offer.OldKeyType) {
            continue; // only trades up
        }
        // Repeats each trade until it is refused. The offers are walked once, in the content's
        // order, so keys gained here can climb further only through an offer later in the list.
        while (KeyExchange::CanExchange(manager, offer) && KeyExchange::Exchange(manager, offer)) {
            Spend(Place::KeyExchange, 1);
        }
    }
}

// Returns copies, so callers can place, sell or combine while walking the result. The surest come
// first; counts are those at the time of the call and do not follow later changes.
std::vector<ItemState> PlayerActions::StacksOf(int itemType) const {
    GameManager& manager = _game.Manager();
    std::vector<ItemState> stacks;
    for (const ItemState& stack : manager.GameState().PlayerState.Items) {
        const ItemData* item = manager.Content().FindItem(stack.Id);
        if (item != nullptr && static_cast<int>(item->ItemType) == itemType) {
            stacks.push_back(stack);
        }
    }
    std::sort(stacks.begin(), stacks.end(), [](const ItemState& a, const ItemState& b) {
        return RuneChance::Percentage(a.CustomValue) > RuneChance::Percentage(b.CustomValue);
    });
    return stacks;
}

// Fills empty sockets, combines if asked, feeds sure runes to placed ones of their kind and sells
// the rest. The sale comes last because it would take the runes the earlier steps need.
void PlayerActions::PlaceOrSellRunes(bool combineRunes) {
    RuneWorkshop runes(_game.Manager());
    const int rune = static_cast<int>(ItemType::Rune);
    for (const ItemState& stack : StacksOf(rune)) {
        // Since stacks come surest first, a free socket gets the surest rune of its kind. The
        // IsPlaced test keeps one kind from filling two sockets.
        for (int slot = 0; slot < RUNE_SOCKETS && !runes.IsPlaced(stack.Id); ++slot) {
            if (runes.PlacedRune(slot) == nullptr) {
                runes.Place(slot, stack);
                Spend(Place::Upgrades, 2); // the socket and the rune
            }
        }
    }
    if (combineRunes) {
        CombineRunes();
    }
    Selling& selling = _game.Economy().Selling();
    // Fetches the stacks anew, because placing and combining have changed them.
    for (const ItemState& stack : StacksOf(rune)) {
        for (int slot = 0; slot < RUNE_SOCKETS; ++slot) {
            const PickaxeRuneState* placed = runes.PlacedRune(slot);
            const bool sure = RuneChance::Percentage(stack.CustomValue) >= FEED_RUNE_CHANCE;
            // Both conditions must hold: a rune of 60 or more whose kind sits in no socket is not
            // fed, and goes to the sale below.
            if (placed != nullptr && placed->Id == stack.Id && sure) {
                while (runes.CanConnect(slot, stack) && runes.Connect(slot, stack)) {
                    Spend(Place::Upgrades, 2);
                }
            }
        }
        if (selling.Sell(stack.Id, stack.CustomValue, stack.Count) > 0) {
            Spend(Place::Shop, 3); // the stack, the count and the sale
        }
    }
    // Hammers are sold whole, since no move here makes use of them.
    for (const ItemState& stack : StacksOf(static_cast<int>(ItemType::Hammer))) {
        if (selling.Sell(stack.Id, stack.CustomValue, stack.Count) > 0) {
            Spend(Place::Shop, 3);
        }
    }
}

void PlayerActions::CombineRunes() {
    // Two runes of one kind too unsure to feed melt into one whose chance is both added.
    GameManager& manager = _game.Manager();
    RuneWorkshop runes(manager);
    const int price = manager.Content().Scene().PriceToCombine;
    // A combination changes the stacks, so each one ends both inner loops and the list is read
    // again. The work is done when no pair is left that can be combined and paid for.
    for (bool combined = true; combined;) {
        combined = false;
        const std::vector<ItemState> stacks = StacksOf(static_cast<int>(ItemType::Rune));
        for (std::size_t a = 0; a < stacks.size() && !combined; ++a) {
            // Starting at a lets a stack pair with itself, which needs two runes in it: a stack of
            // 3 qualifies, a single rune must find another stack.
            for (std::size_t b = a; b < stacks.size() && !combined; ++b) {
                const bool sameKind = stacks[a].Id == stacks[b].Id && (a != b || stacks[a].Count >= 2);
                const bool unsure = RuneChance::Percentage(stacks[a].CustomValue) < FEED_RUNE_CHANCE &&
                                    RuneChance::Percentage(stacks[b].CustomValue) < FEED_RUNE_CHANCE;
                if (sameKind && unsure && runes.CanCombine({stacks[a], stacks[b]}, price) &&
                    runes.Combine({stacks[a], stacks[b]}, price)) {
                    Spend(Place::Upgrades, 4); // the combine button, two runes and the combine
                    combined = true;
                }
            }
        }
    }
}

// Uses gifts, dynamite and boosters one at a time until none can be used. It relies on UseItem
// taking the used item away, as the same stack would otherwise be found again.
void PlayerActions::UseConsumables() {
    GameManager& manager = _game.Manager();
    for (bool used = true; used;) {
        used = false;
        for (const ItemState& stack : manager.GameState().PlayerState.Items) {
            const ItemData* item = manager.Content().FindItem(stack.Id);
            if (item == nullptr) {
                continue;
            }
            const bool booster = item->ItemType == ItemType::Booster;
            // A booster is used only while none is running, so further boosters wait for a later
            // round.
            const bool boosterFree = manager.GameState().PlayerState.BoosterStates.empty();
            if (item->ItemType == ItemType::Gift || item->ItemType == ItemType::Dynamite ||
                (booster && boosterFree)) {
                // A copy is passed because UseItem may change the list that stack refers into. The
                // break below is there for the same reason: the walk starts afresh after each use.
                const ItemState identity = stack;
                manager.UseItem(identity);
                Spend(Place::Inventory, 2); // the stack and its use button
                used = true;
                break;
            }
        }
    }
}

void PlayerActions::BreakGeodes() {
    GameManager& manager = _game.Manager();
    GeodeBreaking& geodes = _game.Economy().GeodeBreaking();
    for (bool found = true; found;) {
        found = false;
        // A geode already loaded is broken first; a new one is loaded only into an empty slot.
        if (geodes.ActiveGeode() == nullptr) {
            for (const ItemState& stack : manager.GameState().PlayerState.Items) {
                const ItemData* item = manager.Content().FindItem(stack.Id);
                if (item != nullptr && item->ItemType == ItemType::Geode) {
                    // Copied so that the id stays valid if loading removes the stack.
                    const std::string id = stack.Id;
                    geodes.LoadGeode(id);
                    Spend(Place::Inventory, 3); // the geode page, the slot and the geode
                    break;
                }
            }
        }
        int taps = 0;
        for (; geodes.ActiveGeode() != nullptr && taps < MAX_GEODE_TAPS; ++taps) {
            // Set only when there is a geode to tap, so the outer loop ends once none is loaded
            // and none could be.
            found = true;
            geodes.DoDamage();
        }
        // Every tap on the geode is one the block does not get.
        if (taps > 0 && _tapsPerSecond > 0) {
            // At 3 taps a second, 30 taps keep the player busy for 10 seconds. With a rate of 0
            // the division is skipped and the taps cost no time.
            _game.Screen().Busy(taps / _tapsPerSecond, true);
        }
    }
}

void PlayerActions::SellGeodes() {
    Selling& selling = _game.Economy().Selling();
    for (const ItemState& stack : StacksOf(static_cast<int>(ItemType::Geode))) {
        if (selling.Sell(stack.Id, stack.CustomValue, stack.Count) > 0) {
            Spend(Place::Shop, 3);
        }
    }
}

void PlayerActions::CollectRewards() {
    CaveTasks& tasks = _game.Progression().Tasks();
    // Walks from the last task to the first, so a task removed on reward does not shift those
    // still to come. The test comes before the decrement, so index 0 is included and an empty list
    // runs no step.
    for (std::size_t i = _game.Manager().GameState().PlayerState.Tasks.size(); i-- > 0;) {
        if (tasks.TakeReward(i)) {
            Spend(Place::Tasks, 1);
        }
    }
    CollectDailyReward();
}

void PlayerActions::CollectDailyReward() {
    DailyRewards& daily = _game.Progression().Daily();
    // The reward is taken only when the panel is due, and time is charged only when there was a
    // reward.
    if (daily.TryShowDailyReward() && daily.TakeReward() != nullptr) {
        Spend(Place::DailyReward, 1);
    }
}

// Charges no time, as the player presses nothing for it.
void PlayerActions::EndExpiredBoosters() {
    _game.Manager().CheckBoostersExpired();
}

// Buys keys and boosters, each costing at most the given share of the money held.
void PlayerActions::ShopFor(float moneyShare) {
    GameManager& manager = _game.Manager();
    GameShop& shop = _game.Economy().GameShop();
    // Comes before the offers are read, since an update may replace them.
    shop.TryAutoUpdate();
    for (int i = 0; i < GameShop::OFFER_COUNT; ++i) {
        const ShopItemState* offer = shop.Offer(i);
        const ItemData* item = offer != nullptr ? manager.Content().FindItem(offer->Id) : nullptr;
        if (item == nullptr || (item->ItemType != ItemType::Key && item->ItemType != ItemType::Booster)) {
            continue;
        }
        // Read once for each offer, so the limit stays put while that offer is bought again. With
        // 10000 held and a share of 0.05, each purchase may cost up to 500 even as the money
        // falls; the next offer starts from what is left.
        const float money = static_cast<float>(manager.GameState().PlayerState.Money.Value());
        // Looks the offer up again for each price, because a purchase may have changed it.
        while (shop.CanBuy(i) && static_cast<float>(shop.Price(*shop.Offer(i))) <= moneyShare * money) {
            shop.Buy(i);
            Spend(Place::Shop, 1);
        }
    }
}

} // namespace Brannok
