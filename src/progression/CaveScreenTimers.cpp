/*
 * Runs two independent clocks from the caller's frame time and reports what fell due. Start must
 * come before Advance, since the bonus box wait is 0 until drawn.
 */
#include "progression/CaveScreenTimers.h"

#include "platform/engine/Random.h"

namespace Brannok {

void CaveScreenTimers::Start(const Waits& waits) {
    _bonusBoxTime = 0;
    _timeToShowBonusBox = _random.Range(waits.bonusBoxMin, waits.bonusBoxMax);
    ResetGift();
}

CaveScreenTimers::Due CaveScreenTimers::Advance(float dt, const Waits& waits, bool bonusBoxExplained,
                                                bool canShowGift) {
    Due due;
    _bonusBoxTime += dt;
    if (_bonusBoxTime >= _timeToShowBonusBox) {
        // The old wait comes off before a new one is drawn: 120.5 s against 120 s leaves 0.5 s.
        _bonusBoxTime -= _timeToShowBonusBox;
        _timeToShowBonusBox = _random.Range(waits.bonusBoxMin, waits.bonusBoxMax);
        // Without the explanation, a due box is dropped, not postponed.
        due.bonusBox = bonusBoxExplained;
    }
    if (_haveGift || !canShowGift) {
        return due;
    }
    _giftTime += dt;
    if (_giftTime >= waits.gift) {
        _giftTime = 0;
        _haveGift = true;
        due.gift = true;
    }
    return due;
}

void CaveScreenTimers::GiftTaken() {
    _haveGift = false;
}

void CaveScreenTimers::ResetGift() {
    _giftTime = 0;
    _haveGift = false;
}

} // namespace Brannok
