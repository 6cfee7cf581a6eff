#pragma once

#include <functional>
#include <string>

namespace Brannok {

// What shows a sponsor card for the local sponsor ads: the sponsor card panel of the game's interface.
class SponsorAdPresenter {
public:
    virtual ~SponsorAdPresenter() = default;
    // Shows the card for at least watchSeconds; onEnd runs once, with true when the countdown reached its
    // end and the player then closed the card, false when it was closed before.
    virtual void Present(const std::string& cardId, float watchSeconds,
                         std::function<void(bool watched)> onEnd) = 0;
};

} // namespace Brannok
