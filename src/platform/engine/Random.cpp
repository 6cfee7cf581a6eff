/*
 * Shapes the output of one seeded 64-bit generator into floats, integers and points. Results
 * depend on the seed and on the order of the calls that draw.
 */
#include "platform/engine/Random.h"

namespace Engine {

Random::Random(std::uint64_t seed) : _engine(seed) {}

void Random::Seed(std::uint64_t seed) {
    _engine.seed(seed);
}

float Random::Value() {
    // 2^24 + 1 equally likely steps, so both 0 and 1 are reachable.
    constexpr std::uint64_t steps = (1u << 24);
    // The draw runs from 0 to 16777216, so the division below gives 0 up to exactly 1.
    const std::uint64_t draw = _engine() % (steps + 1);
    return static_cast<float>(static_cast<double>(draw) / static_cast<double>(steps));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first because the difference can exceed an int: -2000000000 to 2000000000 spans
    // 4000000000.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(_engine() % span));
}

Vec3 Random::InsideUnitSphere() {
    // Redraws from the enclosing cube until a point falls inside, so the number of draws varies.
    while (true) {
        Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) {
            return p;
        }
    }
}

Random& Random::Shared() {
    static Random shared(DEFAULT_SEED);
    return shared;
}

Random& Random::Looks() {
    static Random looks(DEFAULT_SEED);
    return looks;
}

} // namespace Engine
