#pragma once

#include <functional>
#include <string>

#include "platform/engine/Node.h"

namespace Brannok {

struct BlockData;

// The on-screen object of a block: a picture made of parts that come off one by one as the block loses
// health and fly away when it is destroyed; it then disables itself and goes back to its block pool.
// Kinds differ only in how a part leaves: they give their part count, the effect of breaking one part,
// how the parts are put back and how long the destroyed object stays on screen.
class BlockBase : public Engine::Node {
public:
    // Callback a block pool gives each of its objects, called when the object disables itself.
    using DisabledCallback = std::function<void(BlockBase&)>;

    // Creates an idle, whole object.
    explicit BlockBase(std::string name);

    // Called once by the block pool that created the object.
    void Init(DisabledCallback onDisabled);

    // Shows the damage for the remaining health fraction (0 = destroyed): the parts from the current
    // index on break in order until L - ceil(L x value) of L parts are gone; at 0 the object becomes
    // destroyed and disables itself after its kind's delay. `explosion` is true for dynamite and the
    // impulse rune. A destroyed object ignores further calls.
    virtual void SetDestroy(float value, bool explosion);
    // Restores the resting look of the parts from the current index on and forgets their animations.
    virtual void ResetVisual() = 0;
    // Makes the object like new: no part broken, not destroyed, resting look.
    virtual void ResetObject();
    // Marks the object destroyed so that it disables itself on the next frame.
    void DestroyObject();

    // True once destroyed (until reset).
    bool IsDestroyed() const { return _isDestroyed; }
    // The block definition this object shows (set by its pool when the object is taken).
    const BlockData* ShownBlock() const { return _shownBlock; }
    // Records which block definition the object shows.
    void SetShownBlock(const BlockData* block) { _shownBlock = block; }
    // Seconds left before a destroyed object disables itself; -1 while idle.
    float TimeToDisable() const { return _timeToDisable; }
    // Number of parts already broken.
    int CurrentIndex() const { return _currentIndex; }
    // The object's own drawing order: 1 for the current block, -1 for the preview, a falling number
    // for destroyed blocks.
    int DrawingOrder() const { return SortingOrder.value_or(0); }
    // Sets the object's own drawing order.
    void SetDrawingOrder(int order) { SortingOrder = order; }

    // Counts down a destroyed object's delay and disables it (handing it back to its pool) when it ends.
    void Update(float dt) override;
    // A shown object that is still whole gets its resting look; a destroyed one disables itself at once.
    void OnShown() override;

protected:
    // Number of parts, in breaking order.
    virtual int PartCount() const = 0;
    // Plays the leaving effect of one part.
    virtual void BreakPart(int index, bool explosion) = 0;
    // Seconds a destroyed object stays before it disables itself.
    virtual float DisableDelay() const = 0;
    // Counts one more part broken (kinds that override SetDestroy use it).
    void AdvanceIndex() { ++_currentIndex; }
    // Makes the object destroyed with a delay before it disables itself.
    void MarkDestroyed(float disableDelay);
    // How many of `partCount` parts are broken at a remaining health fraction.
    static int BrokenPartsAt(int partCount, float value);

private:
    DisabledCallback _onDisabled;
    const BlockData* _shownBlock = nullptr;
    bool _isDestroyed = false;
    float _timeToDisable = -1.0f;
    int _currentIndex = 0;
};

} // namespace Brannok
