/*
 * Reads the reward ranges from JSON, passing each through ReadRange, which checks both the limits
 * and the order of the two ends.
 */
#include "content/GiftsData.h"

#include <string>
#include <string_view>

#include "platform/engine/JsonReader.h"

namespace Brannok {

namespace {

// Both ends share the same limits, and equal ends are accepted as a range of one value. An x of 20
// with a y of 10 is reported on "y", even if both are within the limits.
IntRange ReadRange(Engine::JsonReader& parent, std::string_view key, int min, int max) {
    auto reader = parent.Object(key);
    IntRange range{reader.Int("x", min, max), reader.Int("y", min, max)};
    if (range.y < range.x) {
        reader.Fail("y", "expected at least x (" + std::to_string(range.x) + "), found " +
                             std::to_string(range.y));
    }
    reader.RejectUnknownKeys();
    return range;
}

} // namespace

GiftsData GiftsData::Read(Engine::JsonReader& reader) {
    GiftsData data;
    // Up to 10 000 keeps CaveLevel^2 x 2 x the draw inside 32 bits for all 17 caves.
    data.AdGiftMinerals = ReadRange(reader, "AdGiftMinerals", 1, 10000);
    data.AdGiftExperience = ReadRange(reader, "AdGiftExperience", 1, 10000);
    // Capped at 100 because the value is a percentage.
    data.DailyRewardChance = ReadRange(reader, "DailyRewardChance", 1, 100);
    reader.RejectUnknownKeys();
    return data;
}

} // namespace Brannok
