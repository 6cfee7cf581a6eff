#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// A point or direction in 3-D space (used for particle and cube directions).
struct Vec3 {
    float x = 0, y = 0, z = 0;
};

// A seedable random source. Float draws include both ends; integer draws exclude the upper end.
class Random {
public:
    // The seed of the shared source until --seed (or a replayed recording) sets another.
    static constexpr std::uint64_t DEFAULT_SEED = 1;

    // Seeds with a fixed value, so runs with the same seed draw the same numbers.
    explicit Random(std::uint64_t seed = DEFAULT_SEED);

    // Restarts the sequence from a seed.
    void Seed(std::uint64_t seed);
    // A float in [min, max], both ends possible.
    float Range(float min, float max);
    // An integer in [min, max), the upper end excluded; returns min when max <= min.
    int Range(int min, int max);
    // A float in [0, 1], both ends possible.
    float Value();
    // A point inside the unit sphere (length <= 1).
    Vec3 InsideUnitSphere();

    // The process-wide source the game draws from; reseeded by --seed.
    static Random& Shared();
    // The process-wide source of the interface's looks and sounds (effects, flights, which click plays),
    // apart from Shared so what the interface shows never changes what the game draws; reseeded by --seed
    // too.
    static Random& Looks();

private:
    std::mt19937_64 _engine;
};

} // namespace Engine
