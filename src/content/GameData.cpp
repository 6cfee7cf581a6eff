/*
 * Turns the tuning fields and a player's level or rebirth count into chances, experience goals,
 * income factors, prices and limits. The methods change nothing, so equal input gives equal
 * results. Growth formulas raise a multiplier to a power; the storage ones do it in double from
 * the designer's decimals, the experience ones in float.
 */
#include "content/GameData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "content/CaveData.h"
#include "content/DesignerDecimal.h"
#include "platform/engine/SaturatingCast.h"

namespace Brannok::Settings {

float GameData::AllKeyDropChances() const {
    return BaseChanceToDropCommonKey + BaseChanceToDropRareKey + BaseChanceToDropEpicKey +
           BaseChanceToDropMythicalKey + BaseChanceToDropLegendaryKey;
}

float GameData::KeyDropChance(RarityType rarity) const {
    switch (rarity) {
    case RarityType::Common:
        return BaseChanceToDropCommonKey;
    case RarityType::Rare:
        return BaseChanceToDropRareKey;
    case RarityType::Epic:
        return BaseChanceToDropEpicKey;
    case RarityType::Mythical:
        return BaseChanceToDropMythicalKey;
    case RarityType::Legendary:
        return BaseChanceToDropLegendaryKey;
    }
    // A value outside the five rarities has no chance.
    return 0;
}

int GameData::GetExperienceCountToNextLevel(int caveLevel) const {
    // The exponent is zero at level 1, so that level needs exactly the base experience.
    const float power = std::pow(CaveLevelMulptiplier, static_cast<float>(caveLevel - 1));
    return Engine::SaturatingInt(power * static_cast<float>(BaseCaveLevelExperience));
}

int GameData::GetExperienceCountToRebirth(int rebirthCount) const {
    if (rebirthCount <= 0) {
        return BaseExperienceToRebirth;
    }
    // Both the power and the linear factor use the count plus one: with base 1000 and multiplier
    // 1.5, one rebirth gives 2.25 x 2000 = 4500, while none gives plain 1000.
    const float power = std::pow(ExperienceToRebirthMultiplierPerLevel, static_cast<float>(rebirthCount + 1));
    // Widened so that a product beyond the int range saturates below instead of wrapping.
    const std::int64_t product = static_cast<std::int64_t>(BaseExperienceToRebirth) * (rebirthCount + 1);
    return Engine::SaturatingInt(power * static_cast<float>(product));
}

float GameData::RebirthIncomeFactor(int rebirthCount) const {
    // The bonus is a percentage added per rebirth, not compounded: 10 with 3 rebirths gives 1.3. A
    // negative count is treated as zero.
    return static_cast<float>(1.0 +
                              DesignerDecimal(IncomeBonusPerRebirth) * std::max(0, rebirthCount) / 100.0);
}

float GameData::MineralsScale(const CaveData* currentCave, int rebirthCount) const {
    const float cave = currentCave != nullptr ? currentCave->BlockMineralsMultiplier : 1.0f;
    return cave * RebirthIncomeFactor(rebirthCount);
}

int GameData::MoneyDoublingAttempts(int wealthLevel) {
    // Levels 1 to 3 give one attempt, level 4 gives floor(3 / 1.4) = 2 and level 6 gives 3.
    const int attempts = static_cast<int>(std::floor(static_cast<float>(wealthLevel - 1) / 1.4f));
    return attempts < 2 ? 1 : attempts;
}

int GameData::GetAutoClickPerMinute(int autoClickLevel) const {
    // Level 15 reads the curve at 1; the curve's value is then a share of the maximum clicks.
    const float curve = AutoClickPerMinuteCurve.Evaluate(static_cast<float>(autoClickLevel) / 15.0f);
    return Engine::SaturatingInt(curve * static_cast<float>(AutoClickUpgradeMaxClickPerMinute));
}

int GameData::GetStorageUpgradePrice(int storageLevel) const {
    const double power = std::pow(DesignerDecimal(StorageUpgradePriceMultiplierPerLevel), storageLevel - 1);
    return Engine::SaturatingInt(power * StorageUpgradeDefaultPrice);
}

int GameData::GetStorageMaxExperiencePerSecond(int storageLevel, float capacityBonus) const {
    const double power =
        std::pow(DesignerDecimal(MultiplierMaxExperiencePerSecondPerLevel), storageLevel - 1);
    // The bonus is a percentage on top of the level's growth: level 3, multiplier 2, default 100
    // and bonus 50 give 1.5 x 4 x 100 = 600.
    return Engine::SaturatingInt((1.0 + DesignerDecimal(capacityBonus) * 0.01) * power *
                                 DefaultMaxExperiencePerSecond);
}

} // namespace Brannok::Settings
