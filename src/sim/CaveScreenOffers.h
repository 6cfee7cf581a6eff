#pragma once

namespace Engine {
class Random;
}

namespace Brannok {

struct SceneData;

// The cave screen's two offers as the simulated player meets them, timed from the content's values the
// way the cave screen times them while it is shown: the bonus box every TimeToShowBonusBoxMin..Max
// seconds (a fresh wait each time; it shows only once the cave upgrade has been explained), and the ad
// gift TimeToShowGift seconds after the last one was taken (once a second cave is open; it waits until
// taken).
class CaveScreenOffers {
public:
    // What came due in a step of time.
    struct Due {
        bool bonusBox = false; // a bonus box shows now
        bool gift = false;     // the ad gift is on offer
    };

    // Times the offers from the scene values, drawing the waits from the random source; both must outlive
    // this.
    CaveScreenOffers(const SceneData& scene, Engine::Random& random);

    // Runs the clocks for `seconds` of game time and reports what is due.
    Due Advance(float seconds, bool bonusBoxExplained, bool secondCaveOpen);
    // The player took the ad gift: its clock starts again.
    void GiftTaken();

private:
    const SceneData& _scene;
    Engine::Random& _random;
    float _bonusBoxTime = 0;
    float _timeToShowBonusBox = 0;
    float _giftTime = 0;
    bool _haveGift = false;
};

} // namespace Brannok
