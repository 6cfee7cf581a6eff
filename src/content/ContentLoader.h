#pragma once

#include "content/GameContent.h"

namespace Engine {
class Resources;
}

namespace Brannok {

// Loads the game's content from its asset paths ("GameData", "SoundData", "Data/Items", "Data/Blocks",
// "Data/Caves", "Data/Tasks", "Data/RebirthUpgrades", "Data/DailyRewards"), resolves references by id
// and validates every field, range and required id.
class ContentLoader {
public:
    // The loaded content; throws Engine::ContentError listing every problem found when any is wrong.
    static GameContent Load(const Engine::Resources& resources);
};

} // namespace Brannok
