/*
 * Builds a FeedbackData from JSON and looks up pools in the result. Read goes through the
 * top-level keys on one reader and reads nested objects through child readers. Each reader here is
 * told to reject unknown keys only after its known keys were asked for, so a new field must be
 * read before that call. FindPool then searches the table that ReadPools filled.
 */
#include "content/FeedbackData.h"

#include <set>
#include <string>
#include <string_view>

#include "content/ContentCurve.h"
#include "platform/engine/JsonReader.h"

namespace Brannok {

namespace {

// The most objects one named pool may make: enough for every sound channel and for dynamite's bursts,
// never unbounded.
constexpr int MAX_POOL_OBJECTS = 64;

// Duration and Size have lower limits above zero, while Particles may be 0, which gives an effect
// without sparks.
FeedbackData::Effect ReadEffect(Engine::JsonReader& parent, std::string_view key) {
    auto reader = parent.Object(key);
    FeedbackData::Effect effect;
    effect.Duration = reader.Float("Duration", 0.05f, 3);
    effect.Size = reader.Float("Size", 16, 720);
    effect.Particles = reader.Int("Particles", 0, 64);
    reader.RejectUnknownKeys();
    return effect;
}

std::vector<FeedbackData::Pool> ReadPools(Engine::JsonReader& reader) {
    std::vector<FeedbackData::Pool> pools;
    std::set<PoolName> seen;
    auto entries = reader.Array("Pools", 1);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto& entry = entries[i];
        FeedbackData::Pool pool;
        pool.Name = ReadEnum<PoolName>(entry, "PoolName");
        pool.MaxCount = entry.Int("MaxCount", 0, MAX_POOL_OBJECTS);
        pool.WhenFull = ReadEnum<PoolReuse>(entry, "WhenFull");
        entry.RejectUnknownKeys();
        // The insert yields false when the name is already in the set. With "Gift" at elements 0
        // and 2, the pass at i = 2 reports element 2, so the message points at the repeat and not
        // at the first entry.
        if (!seen.insert(pool.Name).second) {
            reader.FailElement("Pools", i,
                               "expected each pool once, \"" + std::string(EnumName(pool.Name)) +
                                   "\" is listed twice");
        }
        pools.push_back(pool);
    }
    return pools;
}

} // namespace

// Scans in list order, so the first match wins. The result points into Pools, and changing that
// vector can leave it dangling.
const FeedbackData::Pool* FeedbackData::FindPool(PoolName name) const {
    for (const Pool& pool : Pools) {
        if (pool.Name == name) {
            return &pool;
        }
    }
    return nullptr;
}

FeedbackData FeedbackData::Read(Engine::JsonReader& reader) {
    FeedbackData data;
    data.Pools = ReadPools(reader);
    // FeedbackMotion::Read rejects the unknown keys of this child reader itself, so only the
    // top-level reader is left to check at the end.
    auto motion = reader.Object("Motion");
    data.Motion = FeedbackMotion::Read(motion);
    auto reduced = reader.Object("ReducedMotion");
    data.ReducedMotion = FeedbackMotion::Read(reduced);
    data.CubeCurve = ReadContentCurve(reader, "CubeCurve");
    data.CubeSecondCurve = ReadContentCurve(reader, "CubeSecondCurve");
    data.ItemCurve = ReadContentCurve(reader, "ItemCurve");
    data.ItemSecondCurve = ReadContentCurve(reader, "ItemSecondCurve");
    data.GemScaleCurve = ReadContentCurve(reader, "GemScaleCurve");
    data.GemFirstCurve = ReadContentCurve(reader, "GemFirstCurve");
    data.GemSecondCurve = ReadContentCurve(reader, "GemSecondCurve");
    // The effect keys end in "VFX" although the fields do not, so renaming a field must leave its
    // key alone.
    data.CriticalDamage = ReadEffect(reader, "CriticalDamageVFX");
    data.Impulse = ReadEffect(reader, "ImpulseVFX");
    data.TreasuryRune = ReadEffect(reader, "TreasuryRuneVFX");
    data.Dynamite = ReadEffect(reader, "DynamiteVFX");
    data.LowQualityShare = reader.Float("LowQualityShare", 0, 1);
    reader.RejectUnknownKeys();
    return data;
}

} // namespace Brannok
