/*
 * Evaluates the balance formulas of loaded content at the far ends of their level ranges and lists
 * the tuning values that make a number saturate, fall too low or stop growing. Check builds a
 * short-lived Checker, whose Run calls the single checks one after another; they share the content
 * read-only and append to one problem list. The level checks walk a range and report the first bad
 * level, while the money and experience checks multiply the strongest bonuses together and test
 * that one worst case. The checks do not depend on each other, so their order only sets the order
 * of the reports.
 */
#include "content/TuningRangeCheck.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "content/BlockData.h"
#include "content/BoosterItemData.h"
#include "content/CaveData.h"
#include "content/GameContent.h"
#include "content/RuneItemData.h"
#include "platform/engine/SaturatingCast.h"

namespace Brannok {

namespace {

using Engine::ContentProblem;

// The int conversions hold a too large result at this value, so a result equal to it is read as
// saturated. A number that lands exactly here counts as too large as well.
constexpr int TOP = std::numeric_limits<int>::max();
constexpr const char* GAME_DATA = "GameData.json";
constexpr const char* UPGRADES = "Scene/PickaxeUpgrades.json";
const std::string TOP_TEXT = std::to_string(TOP);

// The first level from first to last whose value is below low or saturated at the int range's top.
template <typename Value> std::optional<int> FirstOutOfRange(int first, int last, int low, Value value) {
    // Both ends are included, and a range with last below first runs no step and so counts as
    // good. Callers rely on that for a track or storage with no level to buy.
    for (int level = first; level <= last; ++level) {
        const int number = value(level);
        if (number < low || number == TOP) {
            return level;
        }
    }
    return std::nullopt;
}

// The level a track ends at: purchases go on from FirstLevel until the track is full.
int TopLevel(const PickaxeUpgradeData& track) {
    // MaxLevel is a float, so the level is counted up with IsMaxLevel rather than converted: a
    // MaxLevel of 10.5 ends the track at 11. A track that starts full returns FirstLevel.
    int level = track.FirstLevel;
    while (!track.IsMaxLevel(level)) {
        ++level;
    }
    return level;
}

// The strongest factor a booster gives money (or experience); 1 when none raises it.
float StrongestBooster(const GameContent& content, bool money) {
    // Starting at 1 makes a booster with a factor below 1 count as not used, which keeps the
    // result the worst case. Boosters are compared, not multiplied: factors 2 and 3 give 3.
    float strongest = 1;
    for (const auto* item : content.Items()) {
        if (const auto* booster = dynamic_cast<const BoosterItemData*>(item)) {
            strongest = std::max(strongest, money ? booster->MoneyMultiplier : booster->ExperienceMultiplier);
        }
    }
    return strongest;
}

// Holds references into the content, which must outlive it.
class Checker {
public:
    explicit Checker(const GameContent& content) : _content(content), _data(content.GameData()) {}

    std::vector<ContentProblem> Run() {
        PlayerLevels();
        Rebirths();
        const auto& scene = _content.Scene();
        UpgradePrices(scene.SpeedUpgrade, "SpeedUpgrade");
        UpgradePrices(scene.WealthUpgrade, "WealthUpgrade");
        UpgradePrices(scene.ExperienceUpgrade, "ExperienceUpgrade");
        UpgradePrices(scene.AutoClickUpgrade, "AutoClickUpgrade");
        Storage();
        MoneyDrop();
        BlockExperience();
        TracksDoSomething();
        AutoClicks();
        MineralsGrowWithTheCave();
        // The list is moved out, so a Checker is good for one Run. The explicit move is needed
        // because returning a member would otherwise copy it.
        return std::move(_problems);
    }

private:
    void Report(std::string file, std::string pointer, std::string expectation) {
        _problems.push_back({std::move(file), std::move(pointer), std::move(expectation)});
    }

    void PlayerLevels() {
        // With no caves the requirement of level 1 is still checked.
        const int levels = std::max<int>(1, static_cast<int>(_content.Caves().size()));
        // The low bound of 1 also catches a requirement truncated to 0. With base 100 and
        // multiplier 10, level 8 needs 1,000,000,000, but level 9 would need ten times that and
        // saturates, so 9 is reported.
        const auto bad = FirstOutOfRange(
            1, levels, 1, [&](int level) { return _data.GetExperienceCountToNextLevel(level); });
        if (bad) {
            Report(GAME_DATA, "/CaveLevelMulptiplier",
                   "expected every player level's experience requirement up to level " +
                       std::to_string(levels) + " (one level per cave) below " + TOP_TEXT + "; level " +
                       std::to_string(*bad) + " reaches it");
        }
    }

    void Rebirths() {
        // Count 0 is the first rebirth, which asks for the base alone. The exponent and the extra
        // factor both grow from there: with base 1000 and multiplier 2, count 1 asks for 2^2 x
        // 1000 x 2 = 8000.
        const auto bad = FirstOutOfRange(0, _data.MaxRebirthLevel, 1,
                                         [&](int count) { return _data.GetExperienceCountToRebirth(count); });
        if (bad) {
            Report(GAME_DATA, "/ExperienceToRebirthMultiplierPerLevel",
                   "expected every rebirth's experience requirement up to rebirth " +
                       std::to_string(_data.MaxRebirthLevel) + " (MaxRebirthLevel) below " + TOP_TEXT +
                       "; rebirth " + std::to_string(*bad) + " reaches it");
        }
    }

    void UpgradePrices(const PickaxeUpgradeData& track, const std::string& key) {
        const int top = TopLevel(track);
        // GetPrice(level) is the cost of leaving that level, so the last one sold is top - 1. A
        // price rounded to 0 fails too: without a curve, base 10, multiplier 0.5 and FirstLevel 1
        // give 0.625 at level 5, rounded to 1, but 0.3125 at level 6, rounded to 0.
        const auto bad =
            FirstOutOfRange(track.FirstLevel, top - 1, 1, [&](int level) { return track.GetPrice(level); });
        if (bad) {
            // Only the level comes back from the search, so the price is computed again to tell a
            // saturated one from one below 1.
            const int price = track.GetPrice(*bad);
            Report(UPGRADES, "/" + key + "/PriceMultiplierPerLevel",
                   "expected the price of every level up to " + std::to_string(top) +
                       " (where the track is full) from 1 to below " + TOP_TEXT + "; the level after " +
                       std::to_string(*bad) + " costs " +
                       (price == TOP ? TOP_TEXT + " or more" : std::to_string(price)));
        }
    }

    void Storage() {
        const int levels = _data.MaxStorageLevel;
        // Unlike the pickaxe tracks, the low bound is 0, so a free storage upgrade is accepted.
        // The top level has no upgrade, hence levels - 1.
        const auto price =
            FirstOutOfRange(1, levels - 1, 0, [&](int level) { return _data.GetStorageUpgradePrice(level); });
        if (price) {
            Report(GAME_DATA, "/StorageUpgradePriceMultiplierPerLevel",
                   "expected every storage upgrade price up to level " + std::to_string(levels) +
                       " (MaxStorageLevel) below " + TOP_TEXT + "; the upgrade from level " +
                       std::to_string(*price) + " reaches it");
        }
        const auto* capacityUpgrade = _content.FindRebirthUpgrade("storage_capacity_multiplier");
        // The bonus is a percentage with the rebirth upgrade fully bought: Value 10 and MaxLevel 5
        // give 50, a capacity factor of 1.5. Content without that upgrade is checked with no
        // bonus.
        const float bonus =
            capacityUpgrade ? capacityUpgrade->Value * static_cast<float>(capacityUpgrade->MaxLevel) : 0.0f;
        const auto capacity = FirstOutOfRange(
            1, levels, 0, [&](int level) { return _data.GetStorageMaxExperiencePerSecond(level, bonus); });
        if (capacity) {
            Report(GAME_DATA, "/MultiplierMaxExperiencePerSecondPerLevel",
                   "expected the storage capacity up to level " + std::to_string(levels) +
                       " (MaxStorageLevel), with every level of \"storage_capacity_multiplier\", below " +
                       TOP_TEXT + "; level " + std::to_string(*capacity) + " reaches it");
        }
        // Growth is tested without the bonus, since truncation hides small steps there first:
        // default 10 and multiplier 1.05 give 10 and then 10.5, cut to 10. A bonus of 100 would
        // turn these into 20 and 21 and mask the flat step. After a saturated capacity the loop is
        // skipped, as the same field is already reported.
        for (int level = 2; level <= levels && !capacity; ++level) {
            const int before = _data.GetStorageMaxExperiencePerSecond(level - 1, 0);
            if (_data.GetStorageMaxExperiencePerSecond(level, 0) <= before) {
                Report(GAME_DATA, "/MultiplierMaxExperiencePerSecondPerLevel",
                       "expected every storage level to raise the capacity; level " + std::to_string(level) +
                           " holds " + std::to_string(before) + " like level " + std::to_string(level - 1));
                // One report is enough, as a growth factor too small here tends to fail at several
                // levels.
                return;
            }
        }
    }

    void MoneyDrop() {
        const int wealth = TopLevel(_content.Scene().WealthUpgrade);
        // Every attempt is taken as a success: wealth level 10 has floor(9 / 1.4) = 6 attempts,
        // which multiply the base count by 64.
        const int doublings = Settings::GameData::MoneyDoublingAttempts(wealth);
        // Kept as a float so that repeated doubling cannot overflow an int before the final
        // conversion saturates it.
        float count = static_cast<float>(_data.BaseDroppedMoneyCount);
        for (int i = 0; i < doublings; ++i) {
            count *= 2.0f;
        }
        // The last cave stands for the richest one, which holds while the multipliers never fall
        // along the list; MineralsGrowWithTheCave reports where they do. Null, for no caves, makes
        // MineralsScale use 1 as the cave's part.
        const CaveData* deepest = _content.Caves().empty() ? nullptr : &_content.Caves().back();
        const float scale = _data.MineralsScale(deepest, _data.MaxRebirthLevel);
        if (Engine::SaturatingInt(StrongestBooster(_content, true) * scale * count) == TOP) {
            Report(GAME_DATA, "/BaseDroppedMoneyCount",
                   "expected the largest money drop (doubled " + std::to_string(doublings) +
                       " times at wealth level " + std::to_string(wealth) +
                       ", with the strongest money booster, in the last cave after every rebirth) below " +
                       TOP_TEXT);
        }
    }

    void BlockExperience() {
        const int experienceLevel = TopLevel(_content.Scene().ExperienceUpgrade);
        // The booster scales the track bonus but not the rune, which is added afterwards, and the
        // rebirth factor scales the sum. With level 11, 0.5 per level, booster 2, rune 3 and
        // rebirth factor 1.5 this is (2 x (10 x 0.5 + 1) + 3) x 1.5 = 22.5.
        float multiplier =
            StrongestBooster(_content, false) *
            (static_cast<float>(experienceLevel - 1) * _data.ExperienceMultiplierPerExpLevel + 1.0f);
        if (const auto* rune = _content.FindItemAs<RuneItemData>("IF005")) {
            // A negative rune value is left out, since it would make the worst case look smaller.
            multiplier += std::max(0.0f, rune->GetSecondValue(rune->MaxLevel));
        }
        multiplier *= _data.RebirthIncomeFactor(_data.MaxRebirthLevel);
        for (const auto& cave : _content.Caves()) {
            const auto* richest = cave.GetRichestExperienceBlockData();
            // A cave that yields no richest block has nothing to measure and is skipped.
            if (richest == nullptr) {
                continue;
            }
            const float base =
                cave.GetExperienceMultiplier(cave.MaxLevel()) * static_cast<float>(richest->ExperienceCount);
            if (Engine::SaturatingInt(base * multiplier) == TOP) {
                Report("Data/Caves/" + cave.Id + ".json", "/BlockExperienceMultiplierPerLevel",
                       "expected the experience of block " + richest->Id + " at cave level " +
                           std::to_string(cave.MaxLevel()) + " (the top), with the top pickaxe experience " +
                           "level, booster, rune and every rebirth, below " + TOP_TEXT);
            }
        }
    }

    // A linear track whose growth per level is 0 sells levels that change nothing.
    void TracksDoSomething() {
        const auto& scene = _content.Scene();
        const auto requireGrowth = [&](const PickaxeUpgradeData& track, const char* field, const char* name,
                                       bool grows) {
            // Levels that can be bought: FirstLevel 1 and MaxLevel 50 leave 49. A track with none
            // needs no growth.
            const int onSale = TopLevel(track) - track.FirstLevel;
            if (onSale > 0 && !grows) {
                Report(GAME_DATA, std::string("/") + field,
                       "expected above 0, or the " + std::to_string(onSale) + " " + name +
                           " levels on sale do nothing");
            }
        };
        requireGrowth(scene.SpeedUpgrade, "PickaxeMultiplierSpeedPerLevel", "speed",
                      _data.PickaxeMultiplierSpeedPerLevel > 0);
        requireGrowth(scene.ExperienceUpgrade, "ExperienceMultiplierPerExpLevel", "experience",
                      _data.ExperienceMultiplierPerExpLevel > 0);
        // Wealth raises two chances, so growth in either one is enough. The auto-click track is
        // missing from this list because its effect comes from a curve, which AutoClicks tests
        // level by level.
        requireGrowth(scene.WealthUpgrade, "MoneyChanceDropMultiplierPerWealthLevel", "wealth",
                      _data.MoneyChanceDropMultiplierPerWealthLevel > 0 ||
                          _data.MoreMoneyCountDroppedChanceMultiplierPerWealthLevel > 0);
    }

    // The curve is read at level / 15, so its keys must keep rising as far as the track goes.
    void AutoClicks() {
        const int top = TopLevel(_content.Scene().AutoClickUpgrade);
        for (int level = 1; level <= top; ++level) {
            // The truncated rates are compared, so a rising curve can still fail: at a top rate of
            // 60, curve values 0.50 and 0.51 give 30 and 30.6, both 30 hits per minute.
            const int before = _data.GetAutoClickPerMinute(level - 1);
            const int now = _data.GetAutoClickPerMinute(level);
            if (now == TOP || now <= before) {
                Report(GAME_DATA, "/AutoClickPerMinuteCurve",
                       "expected every auto-click level up to " + std::to_string(top) +
                           " (where the track is full) to add hits per minute below " + TOP_TEXT +
                           "; level " + std::to_string(level) + " gives " + std::to_string(now) + " after " +
                           std::to_string(before));
                return;
            }
        }
    }

    // The shop prices follow the deepest cave ever opened and chests the current one, so a cave that paid
    // less than the one before would let keys bought there be opened for more elsewhere.
    void MineralsGrowWithTheCave() {
        const auto& caves = _content.Caves();
        for (std::size_t i = 0; i < caves.size(); ++i) {
            // The first cave is held against 1, the factor that applies with no current cave.
            // Later ones are compared with their direct neighbour only and equal values pass: for
            // 1, 3, 2, 2.5 just the third is reported. The loop goes on after a report, so each
            // drop gets its own line.
            const float before = i > 0 ? caves[i - 1].BlockMineralsMultiplier : 1.0f;
            if (caves[i].BlockMineralsMultiplier < before) {
                // A stream prints 1.5 as written, where std::to_string would give 1.500000.
                std::ostringstream least;
                least << before;
                Report("Data/Caves/" + caves[i].Id + ".json", "/BlockMineralsMultiplier",
                       "expected at least " + std::string(i > 0 ? "the cave before's (" : "") + least.str() +
                           (i > 0 ? ")" : "") + ", so minerals never shrink deeper in");
            }
        }
    }

    const GameContent& _content;
    const Settings::GameData& _data;
    std::vector<ContentProblem> _problems;
};

} // namespace

// A new Checker per call means no problems carry over from an earlier check.
std::vector<ContentProblem> TuningRangeCheck::Check(const GameContent& content) {
    return Checker(content).Run();
}

} // namespace Brannok
