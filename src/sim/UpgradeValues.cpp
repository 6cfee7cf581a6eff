/*
 * Ranks upgrades by how much they would raise income for the time their price takes to earn.
 * Change events add up what was really earned, and Measure, called once a second, blends it into
 * running rates that turn prices into seconds. Expected instead models income from the current
 * state, and Offers compares that model before and after each possible upgrade. The result is
 * sorted with the best value first.
 */
#include "sim/UpgradeValues.h"

#include <algorithm>
#include <cmath>

#include "content/CaveData.h"
#include "content/GameContent.h"
#include "core/GameManager.h"
#include "economy/EconomySystem.h"
#include "economy/Storage.h"
#include "mining/CaveUpgrade.h"
#include "mining/GameManagerMiningGame.h"
#include "mining/MiningRates.h"
#include "mining/MiningSystem.h"
#include "mining/Pickaxe.h"
#include "mining/PickaxeUpgrades.h"
#include "sim/SimulatedGame.h"

namespace Brannok {

namespace {

// Weight of a rise in money income against the same rise in experience income.
constexpr double MONEY_WEIGHT = 0.5;
// Share of a second's income folded into the running rates (a time constant of about a minute).
constexpr double RATE_BLEND = 1.0 / 60.0;
// Smallest income a second a price is divided by.
constexpr double MIN_RATE = 0.01;

// Speed is stored as DamageLevel and arrives through the default. Storage and Cave would land
// there too, so callers must pass only the four pickaxe kinds.
Toolkit::SecureInt& Track(PickaxeState& pickaxe, UpgradeValues::Kind kind) {
    switch (kind) {
    case UpgradeValues::Kind::Wealth:
        return pickaxe.WealthLevel;
    case UpgradeValues::Kind::Experience:
        return pickaxe.ExperienceLevel;
    case UpgradeValues::Kind::AutoClick:
        return pickaxe.AutoClickLevel;
    default:
        return pickaxe.DamageLevel;
    }
}

} // namespace

PickaxeTrack UpgradeValues::TrackOf(Kind kind) {
    switch (kind) {
    case Kind::Wealth:
        return PickaxeTrack::Wealth;
    case Kind::Experience:
        return PickaxeTrack::Experience;
    case Kind::AutoClick:
        return PickaxeTrack::AutoClick;
    default:
        return PickaxeTrack::Speed;
    }
}

UpgradeValues::UpgradeValues(SimulatedGame& game, float tapsPerSecond)
    : _game(game), _tapsPerSecond(tapsPerSecond) {
    GameManager& manager = game.Manager();
    _money = manager.GameState().PlayerState.Money;
    _experience = manager.GameState().PlayerState.Experience;
    _subscriptions.Add(manager.onMoneyChanged.Subscribe([this](int money) {
        // Only rises count as income, so spending does not lower the rate: going from 100 to 70
        // and then to 90 earns 20.
        _moneyEarned += std::max(0, money - _money);
        _money = money;
    }));
    _subscriptions.Add(manager.onExperienceChanged.Subscribe([this](int experience) {
        _experienceEarned += std::max(0, experience - _experience);
        _experience = experience;
    }));
}

UpgradeValues::~UpgradeValues() = default;

void UpgradeValues::Measure() {
    // Moves the rate a sixtieth of the way to the last second's income. From 0, earning 60 in each
    // of two seconds gives 1 and then about 1.98.
    _moneyRate += RATE_BLEND * (_moneyEarned - _moneyRate);
    _experienceRate += RATE_BLEND * (_experienceEarned - _experienceRate);
    _moneyEarned = 0;
    _experienceEarned = 0;
}

UpgradeValues::Income UpgradeValues::Expected() const {
    GameManager& manager = _game.Manager();
    const PlayerState& player = manager.GameState().PlayerState;
    const CaveData* cave = manager.Content().FindCave(player.CurrentCave);
    const CaveState* state = manager.GetCaveState(player.CurrentCave);
    // No income can be modelled without the cave's data and state; zeros keep the callers' sums
    // valid.
    if (cave == nullptr || state == nullptr) {
        return {};
    }
    // The same per-block rates the offline income pays by, at the player's swings a second.
    const MiningRates rates(_game.Mining().Game(), *cave, *state);
    const double swings = _tapsPerSecond + manager.Pickaxe->GetAutoClickPerMinute() / 60.0;
    const double blocks = rates.HitsPerBlock() > 0 ? swings / rates.HitsPerBlock() : 0;
    Income income;
    // Storage and crafted experience come in without any swings, whereas money here comes from
    // blocks alone.
    income.experience = blocks * rates.ExperiencePerBlock() + player.StorageState.ExperiencePerSecond +
                        manager.GetCraftedExperiencePerSecond();
    income.money = blocks * rates.MoneyPerBlock();
    return income;
}

UpgradeValues::Income UpgradeValues::ExpectedWithPickaxeLevel(Kind kind) const {
    // A reference into the live player state: the level is raised for one calculation, because
    // Expected reads the state itself, and must be put back before anything else sees it.
    Toolkit::SecureInt& level = Track(*_game.Manager().GameState().PlayerState.PickaxeState, kind);
    const int now = level;
    level = now + 1;
    const Income income = Expected();
    level = now;
    return income;
}

double UpgradeValues::Value(const Income& before, const Income& after, int money, int experience) const {
    // Rises are relative, so money and experience can be added up. Experience going from 10 to 12
    // with money unchanged gives 0.2.
    const double rise = (after.experience - before.experience) / std::max(before.experience, MIN_RATE) +
                        MONEY_WEIGHT * (after.money - before.money) / std::max(before.money, MIN_RATE);
    // Waiting times for the two prices are added. A price of 300 at 5 money a second is 60 s, so a
    // rise of 0.2 is worth about 0.0033. MIN_RATE keeps the division defined before anything is
    // earned.
    const double seconds =
        money / std::max(_moneyRate, MIN_RATE) + experience / std::max(_experienceRate, MIN_RATE);
    // Counts at least one second, so a free or very cheap upgrade cannot divide by zero or swamp
    // the ranking.
    return rise / std::max(seconds, 1.0);
}

std::vector<UpgradeValues::Offer> UpgradeValues::Offers() const {
    GameManager& manager = _game.Manager();
    const PickaxeUpgrades pickaxe(manager);
    const Income before = Expected();
    std::vector<Offer> offers;
    for (Kind kind : {Kind::Speed, Kind::Wealth, Kind::Experience, Kind::AutoClick}) {
        if (!pickaxe.IsMaxLevel(TrackOf(kind))) {
            const int price = pickaxe.Price(TrackOf(kind));
            offers.push_back({kind, price, 0, Value(before, ExpectedWithPickaxeLevel(kind), price, 0)});
        }
    }
    const Storage& storage = _game.Economy().Storage();
    if (!storage.IsMaxLevel()) {
        const int level = storage.State().Level;
        const int price = storage.GetStorageUpgradePrice(level);
        // How far the storage's experience rate is below the cap of its level.
        const double room =
            storage.GetStorageMaxExperiencePerSecond(level) - storage.State().ExperiencePerSecond;
        Income after = before;
        // A higher cap helps only when the present one is nearly reached. With a cap of 20, a rate
        // of 19.5 and a next cap of 30, the full 10 is credited; at a rate of 15 the offer stays
        // listed with value 0.
        if (room < 1.0) {
            after.experience += storage.GetStorageMaxExperiencePerSecond(level + 1) -
                                storage.GetStorageMaxExperiencePerSecond(level);
        }
        offers.push_back({Kind::Storage, price, 0, Value(before, after, price, 0)});
    }
    const PlayerState& player = manager.GameState().PlayerState;
    const CaveData* cave = manager.Content().FindCave(player.CurrentCave);
    if (cave != nullptr && !CaveUpgrade::IsMaxLevel(manager, *cave)) {
        const int level = CaveUpgrade::Level(manager, *cave);
        // The cave's multiplier acts on block experience only, so the passive part is taken out
        // first. A share of 8 with the multiplier going from 2 to 2.5 gains 2.
        const double blockShare = before.experience - player.StorageState.ExperiencePerSecond -
                                  manager.GetCraftedExperiencePerSecond();
        Income after = before;
        after.experience +=
            blockShare *
            (cave->GetExperienceMultiplier(level + 1) / cave->GetExperienceMultiplier(level) - 1.0);
        const CaveLevelData* cost = CaveUpgrade::NextLevelCost(manager, *cave);
        // A missing cost or a negative count is priced as 0.
        const int money = cost != nullptr ? std::max(0, cost->MineralsCountToUnlock) : 0;
        const int experience = cost != nullptr ? std::max(0, cost->ExperienceCountToUnlock) : 0;
        offers.push_back({Kind::Cave, money, experience, Value(before, after, money, experience)});
    }
    // Offers of equal value may come out in any order, as std::sort does not keep their sequence.
    std::sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.value > b.value; });
    return offers;
}

} // namespace Brannok
