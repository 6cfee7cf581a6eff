#include "content/PickaxeUpgradeData.h"

#include <cmath>

#include "platform/engine/SaturatingCast.h"

namespace Brannok {

float PickaxeUpgradeData::PriceFactor(int level) const {
    float growth = PriceMultiplierPerLevel;
    if (!PriceMultiplierCurve.Keys().empty()) {
        growth *= PriceMultiplierCurve.Evaluate(static_cast<float>(level) / MaxLevel);
    }
    return std::pow(growth, static_cast<float>(level - FirstLevel));
}

int PickaxeUpgradeData::GetPrice(int level) const {
    const float price = PriceFactor(level) * static_cast<float>(BasePrice);
    // rint rounds in the default mode, to nearest with halves to the even neighbour.
    return Engine::SaturatingInt(std::rint(static_cast<double>(price)));
}

} // namespace Brannok
