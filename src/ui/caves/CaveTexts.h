#pragma once

#include <string>

#include "platform/engine/Sprite.h"

namespace Localization {
class Localization;
}

namespace Brannok {
struct CaveData;
}

namespace Brannok::UI {

// Texts and pictures the cave tab and the cave upgrade panel share.
class CaveTexts {
public:
    // A number with at most two decimals and no trailing zeros ("12", "3.5", "0.25").
    static std::string TwoDecimalsAtMost(double value);
    // "Level {0}" of the cave's level, translated.
    static std::string Level(const Localization::Localization& localization, int level);
    // "2.2 per block": the average minerals a block of the cave pays at the level.
    static std::string AveragePrice(const Localization::Localization& localization, const CaveData& cave,
                                    int level);
    // The translated cave name.
    static std::string Name(const Localization::Localization& localization, const CaveData& cave);
    // The cave's picture: its first block.
    static Engine::SpritePtr Icon(const CaveData& cave);
};

} // namespace Brannok::UI
