/*
 * Prices an ad gift and pays it in two separate steps: Draw leaves the balances alone, and Pay
 * credits exactly the amount fixed in the offer it is given.
 */
#include "progression/AdGift.h"

#include "content/GameContent.h"
#include "core/GameState.h"
#include "core/helpers/TruncateToInt.h"
#include "platform/engine/Random.h"
#include "progression/ProgressionGame.h"

namespace Brannok {

AdGift::Offer AdGift::Draw(ProgressionGame& game) {
    Offer offer;
    offer.type = game.Random().Range(0, 2) == 0 ? GiftType::Minerals : GiftType::Experience;
    const GiftsData& gifts = game.Content().Gifts();
    const IntRange& range = offer.type == GiftType::Minerals ? gifts.AdGiftMinerals : gifts.AdGiftExperience;
    const double level = game.State().PlayerState.CaveLevel;
    const int b = game.Random().Range(range.x, range.y + 1);
    // Level 5 with a draw of 3 gives 5 x 5 x 2 x 3 = 150; the product stays a double until this
    // cut to a whole number.
    offer.reward = Helpers::TruncateToInt(level * level * 2.0 * b);
    return offer;
}

void AdGift::Pay(ProgressionGame& game, const Offer& offer) {
    game.RunAtomically([&] {
        if (offer.type == GiftType::Minerals) {
            game.AddMoney(offer.reward);
        } else {
            game.AddExperience(offer.reward);
        }
        game.LogProductEvent("watch_rewarded_ad", {{"Type", "Take Gift"}});
    });
}

} // namespace Brannok
