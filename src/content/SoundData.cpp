/*
 * Chooses the clip name for a game event. Slots with several interchangeable clips go through
 * Pick, which draws a new one on every call, while the chest slot is read by position.
 */
#include "content/SoundData.h"

#include "platform/engine/Random.h"

namespace Brannok {

namespace {

std::string Pick(const std::vector<std::string>& clips, Engine::Random& random) {
    if (clips.empty()) {
        return {};
    }
    // The upper bound is exclusive: with three clips the index is 0, 1 or 2. An empty list has to
    // return earlier, as it has no valid index.
    return clips[static_cast<std::size_t>(random.Range(0, static_cast<int>(clips.size())))];
}

} // namespace

std::string SoundData::GetButtonClick(Engine::Random& random) const {
    return Pick(ButtonClicks, random);
}

std::string SoundData::GetCollectMinerals(Engine::Random& random) const {
    return Pick(CollectMinerals, random);
}

std::string SoundData::GetBoule(Engine::Random& random) const {
    return Pick(Boule, random);
}

std::string SoundData::GetDynamiteExplosive(Engine::Random& random) const {
    return Pick(DynamiteExplosives, random);
}

std::string SoundData::GetCriticalDamage(Engine::Random& random) const {
    return Pick(CriticalDamage, random);
}

std::string SoundData::GetBlockHit(BlockSurface surface, Engine::Random& random) const {
    switch (surface) {
    case BlockSurface::Stone:
        return Pick(StoneBlockHits, random);
    case BlockSurface::Glass:
        return Pick(GlassBlockHits, random);
    case BlockSurface::Sand:
        return Pick(SandBlockHits, random);
    case BlockSurface::Grass:
        return Pick(GrassBlockHits, random);
    case BlockSurface::Water:
        return Pick(WaterBlockHits, random);
    }
    // Reached only by a value that matches no case, since each case returns.
    return {};
}

std::string SoundData::GetShowChest() const {
    return OpenChest.empty() ? std::string() : OpenChest[0];
}

std::string SoundData::GetOpenChest() const {
    // Element 1 exists only from two clips on; with a single clip the chest opens without a sound.
    return OpenChest.size() < 2 ? std::string() : OpenChest[1];
}

} // namespace Brannok
