#pragma once

#include <string>
#include <vector>

#include "content/BlockData.h"

namespace Engine {
class Random;
}

namespace Brannok {

// The sound slots: names of the synthesised clips played on game events; an array slot plays one of
// its clips at random. An empty name means nothing is played.
struct SoundData {
    // Any button click.
    std::vector<std::string> ButtonClicks;
    // A flying money gem reaches the money counter.
    std::vector<std::string> CollectMinerals;
    // The next player level is reached.
    std::string LevelUp;
    // Kept for designers; no rule plays it.
    std::string MineralsDrop;
    // A key drops from a block.
    std::string CommonKeyDrop;
    // A completed-task notification appears.
    std::string TaskCompleted;
    // The treasury rune takes effect.
    std::string TreasuryRune;
    // A pickaxe upgrade is bought.
    std::string UpgradePickaxe;
    // Dynamite is used.
    std::vector<std::string> DynamiteExplosives;
    // A critical hit.
    std::vector<std::string> CriticalDamage;
    // A flying item or cube reaches its target.
    std::vector<std::string> Boule;
    // Hits on stone blocks.
    std::vector<std::string> StoneBlockHits;
    // Hits on glass blocks.
    std::vector<std::string> GlassBlockHits;
    // Hits on sand blocks.
    std::vector<std::string> SandBlockHits;
    // Hits on grass blocks.
    std::vector<std::string> GrassBlockHits;
    // Hits on water blocks.
    std::vector<std::string> WaterBlockHits;
    // Element 0 when a chest is shown, element 1 when it opens (at least two).
    std::vector<std::string> OpenChest;

    // A random button click clip.
    std::string GetButtonClick(Engine::Random& random) const;
    // A random money-collect clip.
    std::string GetCollectMinerals(Engine::Random& random) const;
    // A random arrival clip.
    std::string GetBoule(Engine::Random& random) const;
    // A random explosion clip.
    std::string GetDynamiteExplosive(Engine::Random& random) const;
    // A random critical-hit clip.
    std::string GetCriticalDamage(Engine::Random& random) const;
    // A random hit clip of a surface; empty for a value outside the enumeration.
    std::string GetBlockHit(BlockSurface surface, Engine::Random& random) const;
    // The clip played when a chest is shown.
    std::string GetShowChest() const;
    // The clip played when a chest opens.
    std::string GetOpenChest() const;
};

} // namespace Brannok
