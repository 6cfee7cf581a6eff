#pragma once

#include <string>
#include <vector>

#include "content/RarityType.h"
#include "content/TextColorData.h"
#include "platform/tween/AnimationCurve.h"

namespace Brannok {
struct CaveData;
}

namespace Brannok::Settings {

// Every balance number not tied to one cave, block or item. Chances are percentages (0-100).
struct GameData {
    // Colours of rich-text messages.
    Settings::TextColorData TextColorData;
    // Pickaxe picture names per damage level (element DamageLevel - 1, clamped).
    std::vector<std::string> PickaxeSprites;
    // Damage multiplier at damage level 1.
    float BasePickaxeSpeedMultiplier = 1;
    // Added to the damage multiplier per damage level above 1.
    float PickaxeMultiplierSpeedPerLevel = 0;
    // Added to the experience multiplier per experience level above 1.
    float ExperienceMultiplierPerExpLevel = 0;
    // Chance that a destroyed block drops money at wealth level 1.
    float BaseChanceToDropMoney = 0;
    // Added to the money chance per wealth level above 1.
    float MoneyChanceDropMultiplierPerWealthLevel = 0;
    // Money in one drop before doubling and boosters.
    int BaseDroppedMoneyCount = 1;
    // Chance of each doubling of dropped money.
    float BaseChanceToMoreMoneyCountDropped = 0;
    // Added to the doubling chance per wealth level above 1.
    float MoreMoneyCountDroppedChanceMultiplierPerWealthLevel = 0;
    // Automatic hits per minute at the top of the auto-click curve.
    int AutoClickUpgradeMaxClickPerMinute = 0;
    // Factor of the previous field, evaluated at AutoClickLevel / 15.
    Tween::AnimationCurve AutoClickPerMinuteCurve;
    // Chance of a critical hit before rebirth bonuses.
    float CriticalDamageChance = 0;
    // Damage factor of a critical hit.
    float CriticalDamageMultiplier = 1;
    // Offline time cap in seconds before rebirth bonuses.
    float DefaultMaxOfflineTime = 0;
    // Offline income factor before rebirth bonuses.
    float DefaultOfflineIncomeMultiplier = 0;
    // Weight and chance of a common key drop.
    float BaseChanceToDropCommonKey = 0;
    // Weight and chance of a rare key drop.
    float BaseChanceToDropRareKey = 0;
    // Weight and chance of an epic key drop.
    float BaseChanceToDropEpicKey = 0;
    // Weight and chance of a mythical key drop.
    float BaseChanceToDropMythicalKey = 0;
    // Weight and chance of a legendary key drop.
    float BaseChanceToDropLegendaryKey = 0;
    // Experience needed to reach player level 2.
    int BaseCaveLevelExperience = 1;
    // Growth factor of the level requirement per level.
    float CaveLevelMulptiplier = 1;
    // A depth prize ("I003") is given at every multiple of this depth beyond a cave's maximum depth.
    int PriceEveryDepth = 1;
    // Added to a cave's difficulty multiplier every 10 depth.
    float CaveDifficultyMultiplierPerTenDepth = 0;
    // The highest a cave's difficulty multiplier grows to in one run.
    float MaxCaveDifficultyMultiplier = 1;
    // Chance that a destroyed block drops a geode.
    float ChanceToDropGeode = 0;
    // Rebirths after which the rebirth button stays disabled.
    int MaxRebirthLevel = 0;
    // Experience needed for the first rebirth.
    int BaseExperienceToRebirth = 1;
    // Growth factor of the rebirth requirement.
    float ExperienceToRebirthMultiplierPerLevel = 1;
    // Percent that every rebirth done adds to the experience and minerals blocks give (and to the
    // minerals of chests, gifts, geodes and tasks): the permanent lever a rebirth puts on income.
    float IncomeBonusPerRebirth = 0;
    // Money price of refreshing the game shop by hand.
    int PriceToUpdateGameShop = 0;
    // Seconds between automatic game-shop refreshes.
    int AutoUpdateGameShopTime = 1;
    // Factor on the midpoint of an item's shop price range giving its sell price.
    float SellItemPriceMultiplier = 0;
    // Shop runes get a chance drawn from 1 to this value minus 1.
    int MaxRuneChanceInShop = 2;
    // Lowest chance of a rune from a chest or gift (inclusive).
    int MinRuneChanceInChest = 1;
    // Highest chance of a rune from a chest or gift (inclusive).
    int MaxRuneChanceInChest = 1;
    // Lowest chance of a hammer from a chest or gift (inclusive).
    int HammerMinChanceInChest = 1;
    // Highest chance of a hammer from a chest or gift (inclusive).
    int HammerMaxChanceInChest = 1;
    // Shop hammers get a chance drawn from 1 to this value minus 1.
    int HammerMaxChanceInShop = 2;
    // Blocks destroyed by one dynamite.
    int DynamiteBreakBlocksCount = 1;
    // Money factor of recycling.
    float MineralsPerRecycle = 0;
    // Experience factor of recycling.
    float ExperiencePerRecycle = 0;
    // Highest storage level.
    int MaxStorageLevel = 1;
    // Storage capacity in experience per second at storage level 1.
    int DefaultMaxExperiencePerSecond = 0;
    // Growth factor of the storage capacity per level.
    float MultiplierMaxExperiencePerSecondPerLevel = 1;
    // Price of the first storage upgrade.
    int StorageUpgradeDefaultPrice = 0;
    // Growth factor of the storage upgrade price per level.
    float StorageUpgradePriceMultiplierPerLevel = 1;
    // Chance that a chest opening is an epic opening.
    float ChanceToEpicChestOpening = 0;

    // The five key chances added in rarity order: the base key chance and the rarity draw's total weight.
    float AllKeyDropChances() const;
    // The key chance of one rarity; 0 for a value outside the enumeration.
    float KeyDropChance(RarityType rarity) const;
    // Experience from player level caveLevel to the next: truncate(multiplier^(caveLevel-1) x base), held
    // at the int range's top instead of wrapping.
    int GetExperienceCountToNextLevel(int caveLevel) const;
    // Experience for the next rebirth after rebirthCount rebirths (base for none, else
    // truncate(multiplier^(count+1) x base x (count+1))), held at the int range's top instead of wrapping.
    int GetExperienceCountToRebirth(int rebirthCount) const;
    // 1 + IncomeBonusPerRebirth x the rebirths done / 100.
    float RebirthIncomeFactor(int rebirthCount) const;
    // What minerals are scaled by while a cave is the current one: its BlockMineralsMultiplier (1 for
    // none) times RebirthIncomeFactor. Block drops, chests, gifts, the daily calendar and tasks use it.
    float MineralsScale(const CaveData* currentCave, int rebirthCount) const;
    // Number of doubling attempts of a money drop at a wealth level: floor((level - 1) / 1.4), at least 1.
    static int MoneyDoublingAttempts(int wealthLevel);
    // Automatic hits per minute at an auto-click level: the curve at level / 15 times the top rate,
    // truncated (0 means no automatic hits).
    int GetAutoClickPerMinute(int autoClickLevel) const;
    // Money price of raising the storage from storageLevel to the next: truncate(multiplier^(level-1) x
    // default price) over the decimals the designer wrote, held at the int range's ends.
    int GetStorageUpgradePrice(int storageLevel) const;
    // Storage capacity in experience per second at a level, with capacityBonus the percentage of the
    // "storage_capacity_multiplier" rebirth upgrade: truncate((1 + bonus / 100) x multiplier^(level-1) x
    // default capacity) over the decimals the designer wrote, held at the int range's ends.
    int GetStorageMaxExperiencePerSecond(int storageLevel, float capacityBonus) const;
};

} // namespace Brannok::Settings
