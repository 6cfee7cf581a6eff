#pragma once

#include <map>
#include <string>
#include <vector>

namespace Engine {

// Makes the game's short sound clips from simple recipes (a few tones with pitch slides and envelopes),
// so the program needs no sound files.
class Synth {
public:
    // Shape of one oscillator.
    enum class Wave { Sine, Square, Triangle, Saw, Noise };

    // One voice of a clip: a tone sliding from startHz to endHz, with a linear attack and an exponential
    // decay.
    struct Tone {
        Wave wave = Wave::Sine;
        float startHz = 440;
        float endHz = 440;
        float start = 0; // seconds from the clip's start
        float duration = 0.1f;
        float volume = 0.5f; // peak amplitude, 0..1
        float attack = 0.005f;
        float decay = 8; // exponential decay rate per second after the attack (0: flat)
    };

    // A clip: voices mixed together; its length is the end of the latest voice.
    struct Recipe {
        std::vector<Tone> tones;
    };

    // Renders a recipe to mono samples in -1..1 at the sample rate; noise is seeded so clips are repeatable.
    static std::vector<float> Render(const Recipe& recipe, int sampleRate);
    // Length of a recipe in seconds.
    static float Length(const Recipe& recipe);
    // The named clips the game plays (click, block hits per surface, break, coin, level up, chest, error...).
    static const std::map<std::string, Recipe>& GameRecipes();
};

} // namespace Engine
