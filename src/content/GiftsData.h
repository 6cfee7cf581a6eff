#pragma once

#include "content/IntRange.h"

namespace Engine {
class JsonReader;
}

namespace Brannok {

// The designer's numbers of the reward features (the asset "Scene/Gifts").
struct GiftsData {
    // The ad gift's minerals: CaveLevel^2 x 2 x a whole number drawn from this range.
    IntRange AdGiftMinerals{20, 49};
    // The ad gift's experience: CaveLevel^2 x 2 x a whole number drawn from this range.
    IntRange AdGiftExperience{50, 99};
    // The chance, in percent, of a rune or hammer given by the daily calendar.
    IntRange DailyRewardChance{65, 99};

    // Reads the asset, recording every problem on the reader.
    static GiftsData Read(Engine::JsonReader& reader);
};

} // namespace Brannok
