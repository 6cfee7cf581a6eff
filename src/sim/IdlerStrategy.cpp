#include "sim/IdlerStrategy.h"

#include "sim/PlayerActions.h"
#include "sim/PlayerRoutine.h"

namespace Brannok {

namespace {

// The first visit: a new player trying the game.
constexpr double FIRST_VISIT_SECONDS = 10 * 60;
// Every later visit: collect, spend, leave.
constexpr double VISIT_SECONDS = 2 * 60;
// Twice a day.
constexpr double SECONDS_BETWEEN_VISITS = 12 * 60 * 60;

} // namespace

double IdlerStrategy::VisitLength(int visit) const {
    return visit == 0 ? FIRST_VISIT_SECONDS : VISIT_SECONDS;
}

double IdlerStrategy::TimeBetweenVisits() const {
    return SECONDS_BETWEEN_VISITS;
}

float IdlerStrategy::TapsPerSecond(int visit) const {
    // Later visits do not tap at all.
    return visit == 0 ? 3.0f : 0.0f;
}

void IdlerStrategy::Decide(PlayerActions& actions, const UpgradeValues&) {
    PlayerRoutine::Progress(actions,
                            "max_offline_time,offline_income_multiplier,offline_pickaxe_speed_multiplier,"
                            "offline_can_drop_key,eps_multiplier,pickaxe_speed_multiplier");
    // With no taps to spare, geodes are sold.
    PlayerRoutine::Tidy(actions, {.recycleForMoney = true, .sellGeodes = true});
    using Kind = UpgradeValues::Kind;
    while (actions.CanBuyPickaxe(PickaxeTrack::AutoClick) && actions.BuyPickaxe(PickaxeTrack::AutoClick)) {
    }
    PlayerRoutine::BuyCheapest(actions, {Kind::Speed, Kind::Wealth, Kind::Storage});
}

} // namespace Brannok
