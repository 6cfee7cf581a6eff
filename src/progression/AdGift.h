#pragma once

namespace Brannok {

class ProgressionGame;

// What the ad gift pays.
enum class GiftType : int { Minerals = 0, Experience = 1 };

// The ad gift of the cave screen: minerals or experience, even odds, scaled by the square of the player
// level; paid once the player has watched a rewarded ad to the end.
class AdGift {
public:
    // One offer.
    struct Offer {
        GiftType type = GiftType::Minerals;
        int reward = 0;
    };

    // A fresh offer: CaveLevel^2 x 2 x a whole number drawn from the content's range of the type.
    static Offer Draw(ProgressionGame& game);
    // Pays the offer, logs "watch_rewarded_ad" and saves, in one step.
    static void Pay(ProgressionGame& game, const Offer& offer);
};

} // namespace Brannok
