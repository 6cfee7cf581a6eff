/*
 * Reads one motion set from JSON: first the flight times, then the shakes through ReadShake, each
 * time held to the same limit in seconds. The caller runs it once per set, so both sets follow the
 * same rules.
 */
#include "content/FeedbackMotion.h"

#include <string_view>

#include "platform/engine/JsonReader.h"

namespace Brannok {

namespace {

// Longest flight or shake the designer may set, in seconds: feedback is a moment, not a wait.
constexpr float MAX_SECONDS = 3;

// With timed false the duration is fixed at 1 and its key is never asked for, so a "Duration"
// written there counts as unknown. Plays() then depends on Strength alone.
FeedbackMotion::Shake ReadShake(Engine::JsonReader& parent, std::string_view key, bool timed) {
    auto reader = parent.Object(key);
    FeedbackMotion::Shake shake;
    shake.Duration = timed ? reader.Float("Duration", 0, MAX_SECONDS) : 1;
    shake.Strength = reader.Float("Strength", 0, 200);
    shake.Vibrato = reader.Int("Vibrato", 1, 60);
    reader.RejectUnknownKeys();
    return shake;
}

} // namespace

FeedbackMotion FeedbackMotion::Read(Engine::JsonReader& reader) {
    FeedbackMotion motion;
    motion.BurstTime = reader.Float("BurstTime", 0, MAX_SECONDS);
    motion.BurstScaleTime = reader.Float("BurstScaleTime", 0, MAX_SECONDS);
    motion.FlightTime = reader.Float("FlightTime", 0, MAX_SECONDS);
    // The two gem limits apply separately: with both times at 3, the longest gem flight is 6
    // seconds.
    motion.GemMinTime = reader.Float("GemMinTime", 0, MAX_SECONDS);
    motion.GemExtraTime = reader.Float("GemExtraTime", 0, MAX_SECONDS);
    motion.InventoryButtonShake = ReadShake(reader, "InventoryButtonShake", true);
    motion.MoneyIconShake = ReadShake(reader, "MoneyIconShake", true);
    motion.VibrationShake = ReadShake(reader, "VibrationShake", false);
    motion.EffectShake = ReadShake(reader, "EffectShake", true);
    motion.DynamiteShake = ReadShake(reader, "DynamiteShake", true);
    reader.RejectUnknownKeys();
    return motion;
}

} // namespace Brannok
