#pragma once

#include <string>
#include <string_view>

#include "content/RarityType.h"
#include "core/GraphicsQuality.h"
#include "platform/engine/Event.h"

namespace Engine {
class Random;
}

namespace Brannok {

class Pickaxe;
struct CaveData;
struct CaveState;
struct GameState;
struct ItemData;
struct RebirthUpgrade;
struct RuneItemData;
struct SoundData;
namespace Settings {
struct GameData;
}

// What the pickaxe and the cave controller need of the game manager: the live state, the content, the
// random source and the game-manager operations a destroyed block pays out through. The game scene
// passes an adapter over GameManager (GameManagerMiningGame); tests pass a small in-memory game.
class MiningGame {
public:
    // A rune placed in a pickaxe socket, with its definition.
    struct PlacedRune {
        const RuneItemData* data = nullptr;
        int level = 0;
        // The rune's first value at its level.
        float FirstValue() const;
        // The rune's second value at its level.
        float SecondValue() const;
    };

    virtual ~MiningGame() = default;

    // The live saved state.
    virtual Brannok::GameState& State() = 0;
    // Global tuning.
    virtual const Settings::GameData& GameData() const = 0;
    // Sound slots.
    virtual const Brannok::SoundData& SoundData() const = 0;
    // The cave definition with the id; null when none has it.
    virtual const CaveData* FindCave(std::string_view id) const = 0;
    // The non-resource item definition with the id; null when none has it.
    virtual const ItemData* FindItem(std::string_view id) const = 0;
    // The rebirth upgrade definition with the id; null when none has it.
    virtual const RebirthUpgrade* FindRebirthUpgrade(std::string_view id) const = 0;
    // The game's random source.
    virtual Engine::Random& Random() = 0;
    // The pickaxe of the scene.
    virtual Brannok::Pickaxe& Pickaxe() = 0;

    // The state record of a cave, created (level 1, difficulty 1) when missing; null for an unknown id.
    virtual Brannok::CaveState* GetCaveState(const std::string& id) = 0;
    // Experience needed for the next player level.
    virtual int GetExperienceCountToNextLevel() = 0;
    // Adds experience (negative spends) and notifies.
    virtual void AddExperience(int count) = 0;
    // Adds money (negative spends) and notifies.
    virtual void AddMoney(int count) = 0;
    // Adds keys of a rarity and notifies.
    virtual void AddKey(RarityType rarity, int count) = 0;
    // Adds an inventory item stack.
    virtual void AddItem(const std::string& id, int count, const std::string& customValue) = 0;
    // Adds to a resource stack.
    virtual void AddResourceItem(const std::string& id, int count) = 0;
    // Makes the current cave harder and notifies.
    virtual void AddCaveDifficultyMultiplier(float multiplier) = 0;
    // Counts one tap on the block for the click tasks.
    virtual void OnHitBlock() = 0;
    // Saves the game now.
    virtual void SaveGame() = 0;

    // Raised when another cave was selected.
    virtual Engine::Event<>& onCaveChanged() = 0;
    // Raised with a cave id whose level changed.
    virtual Engine::Event<std::string>& onCaveLevelChanged() = 0;
    // Raised when the graphics quality changed.
    virtual Engine::Event<GraphicsQuality>& onGraphicsQualityChanged() = 0;

    // True when the tutorial id is among the completed tutorials.
    bool IsTutorialCompleted(std::string_view id);
    // The player's level of a rebirth upgrade (0 when not bought).
    int RebirthUpgradeLevel(std::string_view id);
    // Value x level of a rebirth upgrade: the bonus it gives now.
    float RebirthUpgradeBonus(std::string_view id);
    // The rebirth upgrade's Value (0 for an unknown id).
    float RebirthUpgradeValue(std::string_view id);
    // The first socket holding the rune id; data is null when none does.
    PlacedRune FindPlacedRune(std::string_view id);
};

} // namespace Brannok
