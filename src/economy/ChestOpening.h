#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/RarityType.h"

namespace Engine {
class Random;
}

namespace Brannok {

class GameManager;
struct ChestData;
struct ItemData;

// One chest opened with a key: the key is taken, one drop (three on an epic opening) is drawn from the
// chest's table and granted, and the game is saved, all in Open, before any animation shows what came
// out. So a crash during the animation never takes a key without its items.
class ChestOpening {
public:
    // Drops of an epic opening (one otherwise).
    static constexpr int EPIC_DROP_COUNT = 3;

    // One drawn drop as it was granted.
    struct Drop {
        const ItemData* Item = nullptr; // the drawn item definition
        int Count = 0;                  // money for a mineral, dynamites, resource units, else 1
        std::string CustomValue;        // "{0}%" for a rune or hammer, else empty
    };

    // Opens the chest with one key of its rarity: draws the epic opening (a float 0..100 at most
    // ChanceToEpicChestOpening), advances the chest tasks, spends the key, counts the chest (raising
    // onChestOpenedCountChanged), draws and grants each drop independently, saves and logs "open_chest".
    // Nothing happens, and nothing is returned, while the player has no key of the rarity.
    static std::optional<ChestOpening> Open(GameManager& gameManager, const ChestData& chest);
    // The epic-opening draw: a uniform float from 0 to 100 (both ends possible) at most the chance.
    static bool IsEpicOpening(Engine::Random& random, float chance);

    // The chest's rarity.
    RarityType Rarity = RarityType::Common;
    // True for an epic opening.
    bool EpicOpening = false;
    // The drops in draw order.
    std::vector<Drop> Drops;

private:
    // Draws one drop of the chest and grants it.
    static Drop DrawAndGrant(GameManager& gameManager, const ChestData& chest);
};

} // namespace Brannok
