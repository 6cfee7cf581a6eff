#pragma once

#include <cstddef>
#include <functional>

#include "content/SponsorAdsData.h"
#include "platform/sdk/RewardedAds.h"

namespace Brannok {

class SponsorAdPresenter;

// The game's own rewarded ads: a sponsor card from the content shown by the interface's presenter, with a
// countdown of the content's length. The reward comes only for a card watched to the end; after that the
// next ad is ready once the content's cooldown has passed (on the real-time clock). A card closed early
// pays nothing and starts no cooldown. Without a presenter (no interface yet) no ad is ready.
class SponsorRewardedAds : public Sdk::RewardedAds {
public:
    // Shows the cards of the tuning in turn.
    explicit SponsorRewardedAds(SponsorAdsData data);

    // Sets who shows the cards (null detaches it); it must stay alive while attached.
    void SetPresenter(SponsorAdPresenter* presenter);
    // True with a presenter, no card on screen and the cooldown over.
    bool Ready() const override;
    // Shows the next card when ready; onWatched runs when it was watched to the end.
    void Show(std::function<void()> onWatched) override;
    // Real seconds left until the next ad is ready (0 when ready or only waiting for a presenter).
    double CooldownLeft() const;
    // The tuning in use.
    const SponsorAdsData& Data() const { return _data; }

private:
    void OnCardEnded(bool watched, const std::function<void()>& onWatched);

    SponsorAdsData _data;
    SponsorAdPresenter* _presenter = nullptr;
    std::size_t _nextCard = 0;
    bool _showing = false;
    double _readyAt = 0;
};

} // namespace Brannok
