#pragma once

#include <vector>

#include "content/EnumNames.h"
#include "content/FeedbackMotion.h"
#include "mining/pools/PoolName.h"
#include "mining/pools/PoolReuse.h"
#include "platform/tween/AnimationCurve.h"

namespace Engine {
class JsonReader;
}

namespace Brannok {

template <> struct EnumNames<PoolName> {
    static constexpr std::array<std::string_view, 9> names = {
        "BreakBlockCube",  "AudioShot",      "ImpulseVFX",       "DynamiteVFX", "CriticalDamageVFX",
        "TreasuryRuneVFX", "RedGemParticle", "SpriteFlyingItem", "Gift"};
};

template <> struct EnumNames<PoolReuse> {
    static constexpr std::array<std::string_view, 2> names = {"Skip", "ReuseOldest"};
};

// The designer's numbers of the mining feedback (the asset "Scene/Feedback"): the named pools' sizes and
// reuse rules, the flight curves, the two motion sets (usual and reduced), the effects' looks and how
// much lighter effects are at low graphics quality.
struct FeedbackData {
    // One named pool: how many objects it may ever make and what it does when all are in use.
    struct Pool {
        PoolName Name = PoolName::AudioShot;
        int MaxCount = 0;
        PoolReuse WhenFull = PoolReuse::Skip;
    };
    // One effect's look: how long it plays, how big it is on the canvas and how many sparks it throws.
    struct Effect {
        float Duration = 0.5f;
        float Size = 300;
        int Particles = 12;
    };

    // The named pools; a name without an entry has no pool (its objects are skipped).
    std::vector<Pool> Pools;
    // The usual flight times and shakes.
    FeedbackMotion Motion;
    // The flight times and shakes with reduced motion.
    FeedbackMotion ReducedMotion;
    // Progress of a cube's flight to its target over its flight time (0 to 1).
    Tween::AnimationCurve CubeCurve = Tween::AnimationCurve::Linear(0, 0, 1, 1);
    // Progress of a cube's shrinking to nothing over its flight.
    Tween::AnimationCurve CubeSecondCurve = Tween::AnimationCurve::Linear(0, 0, 1, 1);
    // Progress of an item icon's flight to its target.
    Tween::AnimationCurve ItemCurve = Tween::AnimationCurve::Linear(0, 0, 1, 1);
    // Progress of an item icon's shrinking over its flight.
    Tween::AnimationCurve ItemSecondCurve = Tween::AnimationCurve::Linear(0, 0, 1, 1);
    // Progress of a money gem's growth over its flight.
    Tween::AnimationCurve GemScaleCurve = Tween::AnimationCurve::Linear(0, 0, 1, 1);
    // One end of the money gem's flight progress; each axis blends it with the second curve by a draw.
    Tween::AnimationCurve GemFirstCurve = Tween::AnimationCurve::Linear(0, 0, 1, 1);
    // The other end of the money gem's flight progress.
    Tween::AnimationCurve GemSecondCurve = Tween::AnimationCurve::Linear(0, 0, 1, 1);
    // The critical hit's star.
    Effect CriticalDamage;
    // The impulse rune's shock waves.
    Effect Impulse;
    // The treasury rune's golden rays.
    Effect TreasuryRune;
    // The dynamite's blasts.
    Effect Dynamite;
    // Share (0-1) of sparks and layers an effect keeps at low graphics quality.
    float LowQualityShare = 0.35f;

    // The pool entry of a name; null when none.
    const Pool* FindPool(PoolName name) const;
    // Reads the asset, recording every problem on the reader.
    static FeedbackData Read(Engine::JsonReader& reader);
};

} // namespace Brannok
