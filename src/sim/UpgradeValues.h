#pragma once

#include <vector>

#include "mining/PickaxeTrack.h"
#include "platform/engine/Event.h"

namespace Brannok {

class SimulatedGame;

// What each upgrade on sale is worth to a player who taps at a given rate: the relative rise in income
// it brings (experience, plus money at half weight) divided by its price in seconds of the income the
// game has been paying. The rises come from the game's own per-block rates (MiningRates, what offline
// income pays by) with the one level raised (for a pickaxe track the level is raised in the state for the
// estimate and put back at once), the cave's experience multiplier and the storage capacity; the income
// is measured as the game pays it, a running average over about a minute.
class UpgradeValues {
public:
    // The kinds of upgrade on sale.
    enum class Kind { Speed, Wealth, Experience, AutoClick, Storage, Cave };
    // One upgrade on sale: what it costs and what it is worth per second of income spent.
    struct Offer {
        Kind kind = Kind::Speed;
        int money = 0;
        int experience = 0;
        double value = 0;
    };

    // The pickaxe track of a kind (Speed for the kinds that are none).
    static PickaxeTrack TrackOf(Kind kind);

    // Measures the game's income from now on; the game must outlive this.
    UpgradeValues(SimulatedGame& game, float tapsPerSecond);
    ~UpgradeValues();
    UpgradeValues(const UpgradeValues&) = delete;
    UpgradeValues& operator=(const UpgradeValues&) = delete;

    // Folds the last second's income into the running rates; called once a second of play.
    void Measure();
    // Every upgrade not at its last level, the most valuable first.
    std::vector<Offer> Offers() const;
    // Money the game has been paying a second.
    double MoneyRate() const { return _moneyRate; }
    // Experience the game has been paying a second.
    double ExperienceRate() const { return _experienceRate; }

private:
    // Income a second the model expects now: experience and money.
    struct Income {
        double experience = 0;
        double money = 0;
    };
    Income Expected() const;
    Income ExpectedWithPickaxeLevel(Kind kind) const;
    double Value(const Income& before, const Income& after, int money, int experience) const;

    SimulatedGame& _game;
    float _tapsPerSecond;
    int _money = 0;
    int _experience = 0;
    double _moneyEarned = 0;
    double _experienceEarned = 0;
    double _moneyRate = 0;
    double _experienceRate = 0;
    Engine::SubscriptionBag _subscriptions;
};

} // namespace Brannok
