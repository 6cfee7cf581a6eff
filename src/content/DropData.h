#pragma once

#include <vector>

#include "content/IntRange.h"
#include "content/ItemDropData.h"

namespace Engine {
class Random;
}

namespace Brannok {

// A weighted item table with the amounts a drawn mineral, dynamite or resource entry gives.
struct DropData {
    // Money a drawn Mineral item is worth.
    IntRange MoneyDropCount;
    // Dynamites a drawn Dynamite item gives.
    IntRange DynamiteDropCount;
    // Units a drawn Resource item gives.
    IntRange ResourceDropCount;
    // The weighted entries, in authored order.
    std::vector<Brannok::ItemDropData> ItemDropDatas;

    // A uniform integer from MoneyDropCount.x to .y, both included.
    int GetMoneyDropCount(Engine::Random& random) const;
    // A uniform integer from DynamiteDropCount.x to .y, both included.
    int GetDynamiteDropCount(Engine::Random& random) const;
    // A uniform integer from ResourceDropCount.x to .y, both included.
    int GetResourceDropCount(Engine::Random& random) const;
    // An item drawn with weights 1 / RarityValue; nothing for an empty table or a rounding miss.
    const Brannok::ItemData* GetDropItemData(Engine::Random& random) const;
    // The item a draw from 0 to 1 lands on when the entries' shares w / W are laid end to end.
    const Brannok::ItemData* GetDropItemDataAt(float draw) const;
};

} // namespace Brannok
