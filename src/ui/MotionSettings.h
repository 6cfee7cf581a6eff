#pragma once

namespace Brannok::UI {

// How much the interface moves, by the player's "reduced motion" setting. Every shake, flight and screen
// flash asks here for its strength, time or alpha, so the one switch in the comfort settings reaches them
// all: with reduced motion, shakes are off, flights are short and straight and flashes are off. Effects
// added later read the same accessors.
class MotionSettings {
public:
    // How many times their usual time flights and other moves take with reduced motion.
    static constexpr float REDUCED_TIME_SCALE = 0.4f;

    // True while the player asked for reduced motion.
    static bool Reduced() { return _reduced; }
    // Turns reduced motion on or off (the comfort settings do, from the preferences).
    static void SetReduced(bool reduced) { _reduced = reduced; }

    // The strength of a shake (of the screen, a block, an icon): as given, or 0 with reduced motion.
    static float ShakeStrength(float strength) { return _reduced ? 0.0f : strength; }
    // The seconds of a flight or a sweep: as given, or REDUCED_TIME_SCALE of them with reduced motion.
    static float MoveTime(float seconds) { return _reduced ? seconds * REDUCED_TIME_SCALE : seconds; }
    // The alpha of a screen flash: as given, or 0 (no flash) with reduced motion.
    static float FlashAlpha(float alpha) { return _reduced ? 0.0f : alpha; }
    // True when flights may take flourishes (bursts, spins, detours); false with reduced motion.
    static bool Flourishes() { return !_reduced; }

private:
    static inline bool _reduced = false;
};

} // namespace Brannok::UI
