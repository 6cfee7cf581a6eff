/*
 * Runs two independent clocks, advanced together by Advance, which reports what is due in that
 * step.
 */
#include "sim/CaveScreenOffers.h"

#include "content/SceneData.h"
#include "platform/engine/Random.h"

namespace Brannok {

CaveScreenOffers::CaveScreenOffers(const SceneData& scene, Engine::Random& random)
    : _scene(scene), _random(random),
      _timeToShowBonusBox(random.Range(scene.TimeToShowBonusBoxMin, scene.TimeToShowBonusBoxMax)) {}

CaveScreenOffers::Due CaveScreenOffers::Advance(float seconds, bool bonusBoxExplained, bool secondCaveOpen) {
    Due due;
    _bonusBoxTime += seconds;
    if (_bonusBoxTime >= _timeToShowBonusBox) {
        // Restarts from zero and drops any excess, so one long step yields at most one box. A box
        // due before the explanation is lost, and a full new wait begins.
        _bonusBoxTime = 0;
        _timeToShowBonusBox = _random.Range(_scene.TimeToShowBonusBoxMin, _scene.TimeToShowBonusBoxMax);
        due.bonusBox = bonusBoxExplained;
    }
    // The gift clock stands still while a gift waits or no second cave is open.
    if (!_haveGift && secondCaveOpen) {
        _giftTime += seconds;
        if (_giftTime >= _scene.TimeToShowGift) {
            _giftTime = 0;
            _haveGift = true;
        }
    }
    due.gift = _haveGift;
    return due;
}

void CaveScreenOffers::GiftTaken() {
    _haveGift = false;
}

} // namespace Brannok
