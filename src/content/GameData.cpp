#include "content/GameData.h"

#include <cmath>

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
    return 0;
}

int GameData::GetExperienceCountToNextLevel(int caveLevel) const {
    const float power = std::pow(CaveLevelMulptiplier, static_cast<float>(caveLevel - 1));
    return static_cast<int>(power * static_cast<float>(BaseCaveLevelExperience));
}

int GameData::GetExperienceCountToRebirth(int rebirthCount) const {
    if (rebirthCount <= 0) {
        return BaseExperienceToRebirth;
    }
    const float power = std::pow(ExperienceToRebirthMultiplierPerLevel, static_cast<float>(rebirthCount + 1));
    const int product = BaseExperienceToRebirth * (rebirthCount + 1);
    return static_cast<int>(power * static_cast<float>(product));
}

} // namespace Brannok::Settings
