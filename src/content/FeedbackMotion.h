#pragma once

namespace Engine {
class JsonReader;
}

namespace Brannok {

// Every flight time and shake of the mining feedback in one place: the flying cubes, item icons and money
// gems, the shakes of the inventory button and the money icon, the screen shake that stands in for
// vibration and the shakes of the effects. The game keeps two sets, the usual one and the one for
// reduced motion, and plays one of them.
struct FeedbackMotion {
    // One shake: how long, how far and how many swings. A zero duration or strength plays no shake.
    struct Shake {
        float Duration = 0;
        float Strength = 0;
        int Vibrato = 10;

        // True when the shake moves anything.
        bool Plays() const { return Duration > 0 && Strength > 0; }
    };

    // Seconds a cube or item icon bursts out of its start before flying (0: it flies at once).
    float BurstTime = 0.5f;
    // Seconds it takes to grow to its burst size.
    float BurstScaleTime = 0.25f;
    // Seconds of a cube's or item icon's flight to its target.
    float FlightTime = 0.5f;
    // Shortest flight of a money gem in seconds.
    float GemMinTime = 0.5f;
    // The most a money gem's flight adds to the shortest one (its two random draws pick the share).
    float GemExtraTime = 0.3f;
    // Scale shake of the inventory button when a flying item lands on it.
    Shake InventoryButtonShake{0.12f, 0.15f, 5};
    // Scale shake of the money icon when a gem lands on it.
    Shake MoneyIconShake{0.3f, 0.35f, 12};
    // Position shake of the shown screen standing in for a vibration (its time is the vibration's).
    Shake VibrationShake{1, 6, 30};
    // Position shake of the blocks by an impulse or a critical hit.
    Shake EffectShake{0.2f, 12, 20};
    // Position shake of the blocks by dynamite.
    Shake DynamiteShake{0.45f, 26, 24};

    // Reads a set, recording every problem on the reader.
    static FeedbackMotion Read(Engine::JsonReader& reader);
};

} // namespace Brannok
