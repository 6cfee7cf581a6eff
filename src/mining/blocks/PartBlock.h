#pragma once

#include <memory>
#include <vector>

#include "mining/BlockBase.h"
#include "mining/blocks/BlockArt.h"
#include "mining/blocks/PartBlockKind.h"
#include "platform/tween/Tweener.h"

namespace Engine {
class Image;
}

namespace Brannok {

struct BlockData;

// A block object whose picture is cut into shards that leave one by one with the effects of its kind
// (slide, throw, shake, fade ...). Thrown shards fly under a simple gravity of their own, run every
// frame while the object is shown, and are switched off once they have left the canvas for good.
//
// Drawing: while nothing has come off, the block is drawn as one picture of all its shards instead of
// shard by shard, and a whole block drawn above another whole block at the same place hides it (the
// next block waiting behind the current one). Both are settled before each drawn frame (Layout).
class PartBlock : public BlockBase {
public:
    // Downward pull on thrown shards, canvas units per second squared.
    static constexpr float GRAVITY = 2600.0f;
    // Canvas units per second given per unit of a throw's strength.
    static constexpr float LAUNCH_SCALE = 0.22f;
    // Degrees per second of spin per unit of a throw's turning strength.
    static constexpr float SPIN_SCALE = 360.0f;

    // A thrown shard's motion.
    struct Body {
        bool simulated = false;
        Engine::Vec2 velocity;
        float spin = 0;
    };

    // Builds the object of a block with the look of its kind.
    PartBlock(const BlockData& block, const PartBlockKind& kind);

    // Puts every part from the current index back at rest: position, no turn, full size and opacity,
    // not thrown; running part animations are killed first.
    void ResetVisual() override;
    // Moves thrown shards, switches off those that left the canvas, then counts down a destroyed
    // object's delay.
    void Update(float dt) override;
    // Draws the unbroken picture in one copy while the block is whole, and hides the block while a whole
    // block above it covers it.
    void Layout() override;
    // True while the picture is unbroken: not destroyed and no part broken off.
    virtual bool IsWhole() const;

    // The kind the object was built with.
    const PartBlockKind& Kind() const { return _kind; }
    // Index of the first part of the second group.
    int NewPartsFromIndex() const { return _newPartsFromIndex; }
    // The part images in breaking order.
    const std::vector<Engine::Image*>& Parts() const { return _parts; }
    // The unbroken picture, drawn instead of the parts while the block is whole.
    const Engine::Image& IntactImage() const { return *_intact; }
    // Each part's resting position.
    const std::vector<Engine::Vec2>& Positions() const { return _positions; }
    // Each part's throw state.
    const std::vector<Body>& Bodies() const { return _bodies; }
    // Part animations still tracked (killed on reset).
    int TrackedTweenCount() const { return static_cast<int>(_tweens.size()); }

protected:
    int PartCount() const override { return static_cast<int>(_parts.size()); }
    void BreakPart(int index, bool explosion) override;
    float DisableDelay() const override { return _kind.disableDelay; }
    // Plays one leaving effect on a part.
    void PlayEffect(int index, PartEffect effect, bool explosion);
    // Adds the shards of the cut as parts under `parent`.
    void AddShards(Engine::Node& parent, const BlockArt::Cut& cut);
    // Puts one part back at rest.
    void RestPart(int index);
    // Forgets (and kills) the tracked part animations.
    void KillTweens();

private:
    void Track(const Tween::TweenHandle& tween);
    void Throw(int index, bool explosion);
    // True when a thrown part is off the canvas and moving away from it (gravity brings back only what
    // flew off the top).
    bool LeftTheCanvas(const Engine::Image& part, const Body& body) const;
    // True when a whole sibling block drawn above this one sits exactly where it does.
    bool CoveredBySibling() const;

    PartBlockKind _kind;
    Engine::Image* _intact = nullptr;
    std::vector<Engine::Image*> _parts;
    std::vector<Engine::Vec2> _positions;
    std::vector<Body> _bodies;
    std::vector<Tween::TweenHandle> _tweens;
    int _newPartsFromIndex = 0;
};

} // namespace Brannok
