#include "sim/OptimiserStrategy.h"

#include <algorithm>

#include "sim/PlayerActions.h"
#include "sim/PlayerRoutine.h"
#include "sim/UpgradeValues.h"

namespace Brannok {

namespace {

// Share of the money held the optimiser spends on one shop offer at most.
constexpr float SHOP_SHARE = 0.05f;
// Purchases in one go at most (a guard: every purchase costs money, so the loop ends long before).
constexpr int MAX_PURCHASES = 1000;

} // namespace

void OptimiserStrategy::Decide(PlayerActions& actions, const UpgradeValues& values) {
    PlayerRoutine::Progress(actions,
                            "pickaxe_speed_multiplier,eps_multiplier,storage_capacity_multiplier,"
                            "critical_damage_chance,critical_damage_multiplier,drop_minerals_chance");
    if (--_secondsToTidy <= 0) {
        _secondsToTidy = TIDY_INTERVAL;
        PlayerRoutine::Tidy(actions, {.recycleForMoney = true, .combineRunes = true, .exchangeKeys = true});
    }
    for (int purchase = 0; purchase < MAX_PURCHASES; ++purchase) {
        const auto offers = values.Offers();
        if (offers.empty() || !PlayerRoutine::CanBuy(actions, offers.front().kind) ||
            !PlayerRoutine::Buy(actions, offers.front().kind)) {
            break;
        }
    }
    actions.ShopFor(SHOP_SHARE);
}

} // namespace Brannok
