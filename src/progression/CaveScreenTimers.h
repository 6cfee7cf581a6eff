#pragma once

namespace Engine {
class Random;
}

namespace Brannok {

// The cave screen's two timed offers, counted on the time the screen runs them (while it is shown): the
// bonus box every "min to max" seconds, a fresh wait drawn each time and shown only once the cave upgrade
// has been explained, and the ad gift a fixed wait after the last one was taken, once a second cave is
// open, then offered until it is taken. The part of a frame past a bonus box's wait counts towards the
// next wait, so the frame rate never changes how many boxes a minute brings. The cave screen and the
// balance simulator both run these clocks.
class CaveScreenTimers {
public:
    // The designer-set waits, in seconds.
    struct Waits {
        float gift = 300;        // cave screen time before the gift is offered
        float bonusBoxMin = 120; // shortest wait before the bonus box shows
        float bonusBoxMax = 300; // longest wait before the bonus box shows
    };
    // What came due in one step of time.
    struct Due {
        bool bonusBox = false; // the bonus box shows now
        bool gift = false;     // the gift is offered from now on
    };

    // Draws the waits from the random source, which must outlive the timers.
    explicit CaveScreenTimers(Engine::Random& random) : _random(random) {}

    // Starts the clocks from zero with the first bonus box wait drawn.
    void Start(const Waits& waits);
    // Runs the clocks for dt seconds with the waits in force; bonusBoxExplained lets a due box show and
    // canShowGift lets the gift's clock run.
    Due Advance(float dt, const Waits& waits, bool bonusBoxExplained, bool canShowGift);
    // The gift was taken: its clock runs again from zero.
    void GiftTaken();
    // As at the screen's start: no gift on offer and its clock at zero.
    void ResetGift();
    // True while the gift is on offer.
    bool HaveGift() const { return _haveGift; }

private:
    Engine::Random& _random;
    float _bonusBoxTime = 0;
    float _timeToShowBonusBox = 0;
    float _giftTime = 0;
    bool _haveGift = false;
};

} // namespace Brannok
