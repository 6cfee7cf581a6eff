/*
 * Ranks the upgrades a simulated player could buy next by joining modelled and measured income.
 * Expected models the income from the current cave, pickaxe and storage; it runs once as things
 * stand and again for each pickaxe track on sale, while the storage and cave offers adjust the
 * first result directly. Apart from that, two event handlers add up what the game really pays and
 * Measure turns the sums into running rates. Value divides the modelled relative rise by the price
 * in seconds at those rates, so the ranking depends on Measure running once a second.
 */
#include "sim/UpgradeValues.h"

#include <algorithm>
#include <cmath>

#include "content/CaveData.h"
#include "content/GameContent.h"
#include "core/GameManager.h"
#include "economy/EconomySystem.h"
#include "economy/Storage.h"
#include "mining/CaveController.h"
#include "mining/CaveUpgrade.h"
#include "mining/Pickaxe.h"
#include "sim/PlayerActions.h"
#include "sim/SimulatedGame.h"

namespace Brannok {

namespace {

// Weight of a rise in money income against the same rise in experience income.
constexpr double MONEY_WEIGHT = 0.5;
// Share of a second's income folded into the running rates (a time constant of about a minute).
constexpr double RATE_BLEND = 1.0 / 60.0;
// Smallest income a second a price is divided by.
constexpr double MIN_RATE = 0.01;

// The expected money of one drop: the base count doubled once per consecutive successful roll.
double ExpectedDrop(const Settings::GameData& data, int wealthLevel) {
    const int attempts = Settings::GameData::MoneyDoublingAttempts(wealthLevel);
    // The chance is in percent and level 1 gets the base chance alone, since the level term counts
    // from zero.
    const double chance = (data.BaseChanceToMoreMoneyCountDropped +
                           data.MoreMoneyCountDroppedChanceMultiplierPerWealthLevel * (wealthLevel - 1)) /
                          100.0;
    const double q = std::clamp(chance, 0.0, 1.0);
    double expected = 0;
    for (int k = 0; k < attempts; ++k) {
        // Exactly k successes and then a failure, which pays 2^k. With q = 0.5 and two attempts
        // the loop gives 0.5 * 1 + 0.25 * 2 = 1.
        expected += std::pow(q, k) * (1.0 - q) * std::pow(2.0, k);
    }
    // A streak that uses up all attempts has no failing roll, so it carries no (1 - q) factor. In
    // the same example it adds 0.25 * 4 = 1, making 2 times the base count.
    expected += std::pow(q, attempts) * std::pow(2.0, attempts);
    return expected * data.BaseDroppedMoneyCount;
}

// Returns a reference into the live state so that the caller can raise the level and put it back.
// Storage and Cave would fall through to the damage level, so only pickaxe kinds belong here.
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
    // The balances at the start are the baseline, so what the player already owns does not count
    // as income.
    _money = manager.GameState().PlayerState.Money;
    _experience = manager.GameState().PlayerState.Experience;
    _subscriptions.Add(manager.onMoneyChanged.Subscribe([this](int money) {
        // Only rises count: a balance going 100, 40, 55 adds 15, because the purchase lowers the
        // baseline without being booked as negative income.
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
    // Moves the rate a sixtieth of the way to the last second's income. From 0, a second that pays
    // 60 lifts the rate to 1, and an empty second after it lowers it to about 0.98. The sums are
    // cleared only after both rates have read them.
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
    Pickaxe& pickaxe = *manager.Pickaxe;
    if (cave == nullptr || state == nullptr) {
        return {};
    }
    const Settings::GameData& data = manager.GameData();
    const float multiplier = pickaxe.GetPickaxeMultiplier();
    double hits = 0;
    double experience = 0;
    for (const BlockDataPercentage& entry : cave->BlocksDatas) {
        // The spawn range is a slice of 0 to 100, so a block from 20 to 50 has a share of 0.3.
        const double share = (entry.SpawnPercentage.y - entry.SpawnPercentage.x) / 100.0;
        const float health = entry.BlockData->Health;
        const float damage = CaveController::GetCurrentBlockDamage(multiplier, health);
        // Rounds up because a block takes whole swings: health 10 at difficulty 1.5 against damage
        // 4 is 3.75, so 4 hits. The sum is the average number of hits per block, weighted by
        // share.
        hits += share * std::ceil(health * state->DifficultyMultiplier / damage);
        experience += share * entry.BlockData->ExperienceCount;
    }
    // Taps are per second and automatic hits per minute. Three taps and 120 automatic hits make 5
    // swings a second, which at 4 hits a block breaks 1.25 blocks.
    const double swings = _tapsPerSecond + pickaxe.GetAutoClickPerMinute() / 60.0;
    const double blocks = hits > 0 ? swings / hits : 0;
    const double experienceLevel =
        (player.PickaxeState->ExperienceLevel - 1) * data.ExperienceMultiplierPerExpLevel + 1.0;
    Income income;
    // The cave and track multipliers apply only to experience from blocks; storage and crafted
    // income is added after them and flows without any swings.
    income.experience = blocks * experience * cave->GetExperienceMultiplier(state->Level) * experienceLevel +
                        player.StorageState.ExperiencePerSecond + manager.GetCraftedExperiencePerSecond();
    income.money =
        blocks * pickaxe.MoneyDropChance() / 100.0 * ExpectedDrop(data, player.PickaxeState->WealthLevel);
    return income;
}

UpgradeValues::Income UpgradeValues::ExpectedWithPickaxeLevel(Kind kind) const {
    Toolkit::SecureInt& level = Track(*_game.Manager().GameState().PlayerState.PickaxeState, kind);
    // Works on the real player state although the method is const, so the old level must be
    // written back before returning, or the player would keep a level that was never paid for.
    const int now = level;
    level = now + 1;
    const Income income = Expected();
    level = now;
    return income;
}

double UpgradeValues::Value(const Income& before, const Income& after, int money, int experience) const {
    // Each rise is relative to its own income, so the two currencies can be added. Experience from
    // 10 to 11 and money from 2 to 2.4 give 0.1 + 0.5 * 0.2 = 0.2. The floor keeps a zero income
    // from dividing by zero.
    const double rise = (after.experience - before.experience) / std::max(before.experience, MIN_RATE) +
                        MONEY_WEIGHT * (after.money - before.money) / std::max(before.money, MIN_RATE);
    // The waits for both currencies are added up. A price of 100 money at a rate of 2 is 50
    // seconds, so the rise of 0.2 above is worth 0.004.
    const double seconds =
        money / std::max(_moneyRate, MIN_RATE) + experience / std::max(_experienceRate, MIN_RATE);
    // Prices worth less than a second count as one second, so a tiny price cannot inflate the
    // value without limit.
    return rise / std::max(seconds, 1.0);
}

std::vector<UpgradeValues::Offer> UpgradeValues::Offers() const {
    PlayerActions actions(_game);
    GameManager& manager = _game.Manager();
    const Income before = Expected();
    std::vector<Offer> offers;
    for (Kind kind : {Kind::Speed, Kind::Wealth, Kind::Experience, Kind::AutoClick}) {
        const int price = actions.PickaxePrice(TrackOf(kind));
        // A price of 0 or less keeps the track out of the list.
        if (price > 0) {
            offers.push_back({kind, price, 0, Value(before, ExpectedWithPickaxeLevel(kind), price, 0)});
        }
    }
    const Storage& storage = _game.Economy().Storage();
    if (const int price = actions.StoragePrice(); price > 0) {
        const int level = storage.State().Level;
        const double room =
            storage.GetStorageMaxExperiencePerSecond(level) - storage.State().ExperiencePerSecond;
        Income after = before;
        // More capacity earns something only when the present rate is within 1 of the limit. With
        // a limit of 20, a rate of 19.5 and a next limit of 30, the estimate gains 10; with more
        // room the offer is still listed, with a value of 0.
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
        // Takes the storage and crafted income out again, because the cave multiplier does not
        // touch it. A block share of 8 with the multiplier going from 2 to 2.5 gains 8 * 0.25 = 2.
        const double blockShare = before.experience - player.StorageState.ExperiencePerSecond -
                                  manager.GetCraftedExperiencePerSecond();
        Income after = before;
        after.experience +=
            blockShare *
            (cave->GetExperienceMultiplier(level + 1) / cave->GetExperienceMultiplier(level) - 1.0);
        const int money = actions.CaveUpgradeMoney();
        const int experience = actions.CaveUpgradeExperience();
        offers.push_back({Kind::Cave, money, experience, Value(before, after, money, experience)});
    }
    // The sort is not stable, so offers of equal value come in no guaranteed order.
    std::sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.value > b.value; });
    return offers;
}

} // namespace Brannok
