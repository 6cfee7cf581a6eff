/*
 * Hands sponsor cards to the presenter one at a time and pays for those watched to the end. Show
 * passes only when Ready holds, and OnCardEnded reopens the way for the next card and starts the
 * cooldown.
 */
#include "services/SponsorRewardedAds.h"

#include <algorithm>

#include "platform/engine/Runtime.h"
#include "services/SponsorAdPresenter.h"

namespace Brannok {

namespace {

double RealtimeNow() {
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    return runtime != nullptr ? runtime->RealtimeSinceStartup() : 0.0;
}

} // namespace

SponsorRewardedAds::SponsorRewardedAds(SponsorAdsData data) : _data(std::move(data)) {}

void SponsorRewardedAds::SetPresenter(SponsorAdPresenter* presenter) {
    _presenter = presenter;
    // A card still open at the old presenter no longer blocks the new one.
    _showing = false;
}

bool SponsorRewardedAds::Ready() const {
    return _presenter != nullptr && !_showing && !_data.Cards.empty() && CooldownLeft() <= 0;
}

double SponsorRewardedAds::CooldownLeft() const {
    return std::max(0.0, _readyAt - RealtimeNow());
}

void SponsorRewardedAds::Show(std::function<void()> onWatched) {
    if (!Ready()) {
        return;
    }
    // Set before Present, so that an onEnd called from inside it is not overwritten.
    _showing = true;
    const std::string& card = _data.Cards[_nextCard];
    // Wraps around: three cards go 0, 1, 2, 0. Ready has ruled out an empty list, which would make
    // this a division by zero.
    _nextCard = (_nextCard + 1) % _data.Cards.size();
    _presenter->Present(card, _data.WatchSeconds, [this, onWatched = std::move(onWatched)](bool watched) {
        OnCardEnded(watched, onWatched);
    });
}

void SponsorRewardedAds::OnCardEnded(bool watched, const std::function<void()>& onWatched) {
    _showing = false;
    if (!watched) {
        return;
    }
    // Set before the reward runs, so a callback that asks for CooldownLeft sees the new cooldown.
    _readyAt = RealtimeNow() + _data.CooldownSeconds;
    if (onWatched) {
        onWatched();
    }
}

} // namespace Brannok
