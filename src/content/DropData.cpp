/*
 * Turns random numbers into amounts and items; the item pick is a plain walk over the table, so
 * equal draws give equal items.
 */
#include "content/DropData.h"

#include "platform/engine/Random.h"

namespace Brannok {

namespace {

int DrawInclusive(const IntRange& range, Engine::Random& random) {
    // Range stops short of its upper bound, so the + 1 keeps range.y reachable.
    return random.Range(range.x, range.y + 1);
}

} // namespace

int DropData::GetMoneyDropCount(Engine::Random& random) const {
    return DrawInclusive(MoneyDropCount, random);
}

int DropData::GetDynamiteDropCount(Engine::Random& random) const {
    return DrawInclusive(DynamiteDropCount, random);
}

int DropData::GetResourceDropCount(Engine::Random& random) const {
    return DrawInclusive(ResourceDropCount, random);
}

const ItemData* DropData::GetDropItemData(Engine::Random& random) const {
    return GetDropItemDataAt(random.Value());
}

const ItemData* DropData::GetDropItemDataAt(float draw) const {
    float total = 0;
    for (const auto& entry : ItemDropDatas) {
        total += 1.0f / static_cast<float>(entry.RarityValue);
    }
    float r = draw;
    for (const auto& entry : ItemDropDatas) {
        const float p = (1.0f / static_cast<float>(entry.RarityValue)) / total;
        // Rarities 1 and 4 give shares 0.8 and 0.2: a draw of 0.9 passes the first, leaving 0.1,
        // and takes the second.
        if (r <= p) {
            return entry.ItemData;
        }
        r -= p;
    }
    return nullptr;
}

} // namespace Brannok
