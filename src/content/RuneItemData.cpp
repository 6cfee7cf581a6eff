/*
 * Evaluates a rune's two values as straight lines from level 1, so level 3 adds the per-level step
 * twice.
 */
#include "content/RuneItemData.h"

namespace Brannok {

float RuneItemData::GetFirstValue(int level) const {
    return FirstDefaultValue + FirstMultiplierPerLevel * static_cast<float>(level - 1);
}

float RuneItemData::GetSecondValue(int level) const {
    return SecondDefaultValue + SecondMultiplierPerLevel * static_cast<float>(level - 1);
}

} // namespace Brannok
