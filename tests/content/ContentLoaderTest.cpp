/*
 * Checks the game's content folder in two ways. The first tests load the real content once, share
 * it, and look at its order, lookups, cross references and translations. The BrokenContent tests
 * copy the folder to a temporary place, damage files there through parsed JSON or raw text, and
 * compare the problem lines from CheckContent with the expected file, field and reason. The last
 * test does the same through ContentLoader::Load, which throws its problems as one error.
 */
#include "content/ContentLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/ContentCheck.h"
#include "content/GeodeItemData.h"
#include "content/GiftItemData.h"
#include "content/ItemDailyRewardData.h"
#include "content/RuneItemData.h"
#include "content/TaskFilterType.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/Resources.h"

namespace Brannok {
namespace {

namespace fs = std::filesystem;

const GameContent& RealContent() {
    // Loaded on the first call and kept until the process ends, so the tests share one const
    // object and may compare addresses inside it. If loading throws, the next call tries again.
    static const GameContent content = ContentLoader::Load(Engine::Resources(BRANNOK_CONTENT_DIR));
    return content;
}

TEST(ContentLoader, RealContentIsClean) {
    const auto problems = CheckContent(BRANNOK_CONTENT_DIR);
    std::string all;
    for (const auto& line : problems) {
        // Joins the lines so that a failure shows all problems at once.
        all += line + "\n";
    }
    EXPECT_TRUE(problems.empty()) << all;
}

TEST(ContentLoader, CavesComeInIdOrderAndCoverEveryTaskFilter) {
    const auto& caves = RealContent().Caves();
    ASSERT_EQ(caves.size(), 17u);
    for (std::size_t i = 0; i < caves.size(); ++i) {
        // The filter enum has two values ahead of the caves, so cave 0 matches value 2 and cave 16
        // matches value 18. A new cave therefore needs a filter value of the same name at the
        // matching position.
        EXPECT_EQ(caves[i].Id, EnumName(static_cast<TaskFilterType>(i + 2)));
        EXPECT_EQ(RealContent().CaveIndex(caves[i].Id), static_cast<int>(i));
        EXPECT_GE(caves[i].BlocksDatas.size(), 3u);
        EXPECT_LE(caves[i].BlocksDatas.size(), 6u);
        // The last block's range has to end at exactly 100, the top of the percentage scale, or
        // the highest rolls would belong to no block.
        EXPECT_EQ(caves[i].BlocksDatas.back().SpawnPercentage.y, 100.0f);
        ASSERT_NE(caves[i].Geode, nullptr);
    }
}

TEST(ContentLoader, ItemsAndResourcesAreSplitByKind) {
    const auto& content = RealContent();
    for (const auto* item : content.Items()) {
        EXPECT_NE(item->ItemType, ItemType::Resource) << item->Id;
    }
    for (const auto* resource : content.ResourceItems()) {
        EXPECT_EQ(resource->ItemType, ItemType::Resource) << resource->Id;
        ASSERT_NE(resource->CaveData, nullptr) << resource->Id;
    }
    // The two lookups do not overlap: a resource id is unknown to FindItem, and an ordinary item
    // id is unknown to FindResourceItem. Ids that do not exist give nullptr, or -1 from CaveIndex;
    // C018 is one past the 17 caves.
    EXPECT_EQ(content.FindItem("R001"), nullptr);
    EXPECT_NE(content.FindResourceItem("R001"), nullptr);
    EXPECT_EQ(content.FindResourceItem("I003"), nullptr);
    EXPECT_EQ(content.FindItem("no-such-item"), nullptr);
    EXPECT_EQ(content.FindCave("C018"), nullptr);
    EXPECT_EQ(content.CaveIndex("C018"), -1);
    std::set<ItemType> kinds;
    for (const auto* item : content.Items()) {
        kinds.insert(item->ItemType);
    }
    // Items() leaves out the Resource kind, so the kinds found plus that one must equal the number
    // of enum names. An item kind with no item at all fails here.
    EXPECT_EQ(kinds.size() + 1, EnumNames<ItemType>::names.size());
}

TEST(ContentLoader, ReferencesResolveToTheNamedDefinitions) {
    const auto& content = RealContent();
    const auto& first = content.Caves().front();
    const auto* block = first.BlocksDatas.front().BlockData;
    ASSERT_NE(block->ResourceItemData, nullptr);
    // Compares addresses, not ids: the resource found through the cave's first block must point
    // back to the very cave object in Caves(), not to a copy of it.
    EXPECT_EQ(block->ResourceItemData->CaveData, &first);
    EXPECT_EQ(content.FindBlock(block->Id), block);
    const auto* gift = content.FindItemAs<GiftItemData>("I003");
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->DropData.ItemDropDatas.empty());
    // I003 exists but is a gift, so asking for it as a rune gives nullptr instead of a wrongly
    // typed pointer.
    EXPECT_EQ(content.FindItemAs<RuneItemData>("I003"), nullptr);
    ASSERT_NE(content.FindItemAs<RuneItemData>("IF005"), nullptr);
    EXPECT_EQ(content.FindItemAs<RuneItemData>("IF005")->RuneType, RuneType::Sharpening);
}

TEST(ContentLoader, DailyRewardsAreSortedByDay) {
    const auto& rewards = RealContent().DailyRewards();
    ASSERT_EQ(rewards.size(), 7u);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // Days count from 1 while the index counts from 0, so the reward at index 0 is day 1 and
        // is named Daily_1.
        EXPECT_EQ(rewards[i]->Day, static_cast<int>(i + 1));
        EXPECT_EQ(rewards[i]->Name, "Daily_" + std::to_string(i + 1));
    }
}

TEST(ContentLoader, EveryTaskTypeHasADefinition) {
    std::set<TaskType> types;
    for (const auto& task : RealContent().Tasks()) {
        types.insert(task.TaskType);
    }
    // The set drops repeats, so several tasks may share a type, but a type without a task makes
    // the count fall short.
    EXPECT_EQ(types.size(), EnumNames<TaskType>::names.size());
}

TEST(ContentLoader, SceneValuesCoverEveryChestAndTrack) {
    const auto& scene = RealContent().Scene();
    ASSERT_EQ(scene.Chests.size(), EnumNames<RarityType>::names.size());
    for (std::size_t i = 0; i < scene.Chests.size(); ++i) {
        // A chest's position doubles as its rarity value, so reordering the list breaks this even
        // when all chests are present.
        EXPECT_EQ(scene.Chests[i].ChestRarityType, static_cast<RarityType>(i));
        EXPECT_FALSE(scene.Chests[i].DropData.ItemDropDatas.empty());
    }
    EXPECT_FALSE(scene.SpeedUpgrade.PriceMultiplierCurve.Keys().empty());
    // An empty curve is legitimate here: the wealth track has none, while the speed track must
    // have one.
    EXPECT_TRUE(scene.WealthUpgrade.PriceMultiplierCurve.Keys().empty());
    EXPECT_FALSE(scene.KeyExchangeOffers.empty());
    EXPECT_LE(scene.TimeToShowBonusBoxMin, scene.TimeToShowBonusBoxMax);
}

TEST(ContentLoader, EnglishHasATermForEveryNameTheContentShows) {
    std::ifstream in(fs::path(BRANNOK_CONTENT_DIR) / "Localization/English.json");
    const auto english = nlohmann::json::parse(in);
    EXPECT_EQ(english.at("code"), "en");
    const auto& terms = english.at("terms");
    const auto& content = RealContent();
    // These three terms belong to no content definition, so they are listed by hand. The rest are
    // built from ids: I003 needs "Items/I003", and "Description/I003" too if it has a description.
    std::vector<std::string> needed = {"Upgrades/max", "Info/no_internet_connection", "Launcher/loading"};
    for (const auto* item : content.Items()) {
        needed.push_back("Items/" + item->Id);
        if (item->HaveDescription) {
            needed.push_back("Description/" + item->Id);
        }
    }
    for (const auto* item : content.ResourceItems()) {
        needed.push_back("Items/" + item->Id);
    }
    for (const auto& block : content.BlockDatas()) {
        needed.push_back("Blocks/" + block.Id);
    }
    for (const auto& cave : content.Caves()) {
        needed.push_back("CaveSelection/Cave/" + cave.Id);
        needed.push_back("Tasks/Filter/" + cave.Id);
    }
    for (const auto& upgrade : content.RebirthUpgrades()) {
        needed.push_back("Rebirth/" + upgrade.Id + "_name");
        needed.push_back("Rebirth/" + upgrade.Id + "_description");
    }
    for (const auto& name : EnumNames<TaskType>::names) {
        needed.push_back("Tasks/Tasks/" + std::string(name));
    }
    for (const auto& name : EnumNames<RarityType>::names) {
        needed.push_back("RarityType/" + std::string(name));
    }
    for (const auto& term : needed) {
        // The whole path is one flat key, so the slash in "Items/I003" is part of the name and not
        // a step into a nested object.
        EXPECT_TRUE(terms.contains(term)) << term;
    }
}

// A writable copy of the real content in a fresh temporary folder.
class BrokenContent : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the running test, so different tests do not share one. Tests
        // with many cases call SetUp again for each, which yields the same path; removing it first
        // discards the previous case's damage, and the copy would otherwise fail on files that
        // already exist.
        _dir = fs::temp_directory_path() /
               ("brannok-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::copy(BRANNOK_CONTENT_DIR, _dir, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(_dir); }

    // Changes one file through its parsed form. The file is written back in the library's own
    // layout, so a case that depends on the original text or line numbers has to use Write
    // instead.
    void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json json;
        {
            // The inner block closes the reader before the same file is opened for writing.
            std::ifstream in(_dir / file);
            json = nlohmann::json::parse(in);
        }
        change(json);
        std::ofstream(_dir / file) << json.dump(2);
    }
    // Replaces the whole file with the given text, which need not be valid JSON.
    void Write(const std::string& file, const std::string& text) { std::ofstream(_dir / file) << text; }

    // True when some reported line contains the fragment.
    static bool Reports(const std::vector<std::string>& lines, const std::string& fragment) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }

    // One edit of a fresh copy of the real content and the one problem it must cause.
    struct AloneCase {
        const char* file;
        std::function<void(nlohmann::json&)> change;
        const char* expected;
    };
    // Applies each edit to a fresh copy and expects exactly its problem, with nothing following on.
    void ExpectEachReportedAlone(std::initializer_list<AloneCase> cases) {
        for (const auto& c : cases) {
            // Undoes the previous case's edit; without it the second case would already report two
            // problems.
            SetUp();
            Edit(c.file, c.change);
            ExpectOnly(c.expected);
        }
    }
    // Checks the copy and expects one problem line containing the fragment.
    void ExpectOnly(const std::string& fragment) {
        const auto lines = CheckContent(_dir);
        // The count catches follow-on reports, where one bad value makes other files complain as
        // well. The fragment may be just the start of a message, which lets a case leave out a
        // long or changing tail.
        EXPECT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
        EXPECT_TRUE(Reports(lines, fragment))
            << "expected \"" << fragment << "\" among " << ::testing::PrintToString(lines);
    }

    // Root of the copy, set by SetUp; the file names in the cases are relative to it.
    fs::path _dir;
};

TEST_F(BrokenContent, EachBreakIsReportedWithFileAndField) {
    // The expected text names the file, then the field as a path whose list positions count from
    // 0, so /BlocksDatas/1/BlockData is the second block entry. When two fields contradict each
    // other, the report lands on one of them: raising MinRuneChanceInChest to 60 is reported at
    // MaxRuneChanceInChest. The field in use is spelled CaveLevelMulptiplier, which is why adding
    // CaveLevelMultiplier counts as unknown.
    const struct {
        const char* file;
        std::function<void(nlohmann::json&)> change;
        const char* expected;
    } cases[] = {
        {"Data/Items/I003.json", [](auto& j) { j["ItemType"] = "Present"; },
         "Data/Items/I003.json: /ItemType: expected one of Booster, Rune"},
        {"Data/Items/K002.json", [](auto& j) { j["RarityType"] = "Shiny"; },
         "Data/Items/K002.json: /RarityType: expected one of Common, Rare, Epic, Mythical, Legendary"},
        {"Data/Blocks/B001.json", [](auto& j) { j["ResourceItemData"] = "R999"; },
         "Data/Blocks/B001.json: /ResourceItemData: expected the id of a Resource item"},
        {"Data/Blocks/B002.json", [](auto& j) { j["Health"] = "tough"; },
         "Data/Blocks/B002.json: /Health: expected a number"},
        {"Data/Caves/C003.json", [](auto& j) { j["BlocksDatas"][1]["BlockData"] = "B777"; },
         "Data/Caves/C003.json: /BlocksDatas/1/BlockData: expected the id of a block"},
        {"Data/Caves/C002.json", [](auto& j) { j["BlocksDatas"][0]["SpawnPercentage"]["y"] = 140; },
         "Data/Caves/C002.json: /BlocksDatas/0/SpawnPercentage/y: expected a number from 0 to 100"},
        {"Data/Caves/C004.json", [](auto& j) { j.erase("Geode"); }, "Data/Caves/C004.json: /Geode: missing"},
        {"Data/Caves/C005.json", [](auto& j) { j["CaveLevels"][0]["ItemsToUnlock"][0]["ItemData"] = "X1"; },
         "Data/Caves/C005.json: /CaveLevels/0/ItemsToUnlock/0/ItemData: expected the id of an item"},
        {"Data/Items/G001.json", [](auto& j) { j["DropData"]["ItemDropDatas"][0]["RarityValue"] = 0; },
         "Data/Items/G001.json: /DropData/ItemDropDatas/0/RarityValue: expected a whole number of at least "
         "1"},
        {"Data/Items/I004.json",
         [](auto& j) {
             // The nested pairs become an object with x and y, not a list, because each pair
             // starts with a string. With x at 9 and y at 3 the range is upside down, and the
             // report names y.
             j["DropData"]["MoneyDropCount"] = {{"x", 9}, {"y", 3}};
         },
         "Data/Items/I004.json: /DropData/MoneyDropCount/y: expected at least x"},
        {"Data/Items/R001.json", [](auto& j) { j["CaveData"] = "C099"; },
         "Data/Items/R001.json: /CaveData: expected the id of a cave"},
        {"Data/Tasks/T001.json", [](auto& j) { j["MaxTargetValue"] = 0; },
         "Data/Tasks/T001.json: /MaxTargetValue: expected a whole number of at least"},
        {"Data/RebirthUpgrades/game_shop_prices.json",
         [](auto& j) { j["Condition"]["Value"] = "no_such_upgrade;2"; },
         "Data/RebirthUpgrades/game_shop_prices.json: /Condition/Value: expected \"upgrade_id;level\""},
        {"Data/DailyRewards/Daily_4.json", [](auto& j) { j["ItemData"] = "I404"; },
         "Data/DailyRewards/Daily_4.json: /ItemData: expected the id of an item"},
        {"GameData.json", [](auto& j) { j["PriceEveryDepth"] = 0; },
         "GameData.json: /PriceEveryDepth: expected a whole number of at least 1"},
        {"GameData.json", [](auto& j) { j["TextColorData"]["RareKeyTextColor"] = "blue"; },
         "GameData.json: /TextColorData/RareKeyTextColor: expected a colour"},
        {"GameData.json", [](auto& j) { j["CaveLevelMultiplier"] = 2; },
         "GameData.json: /CaveLevelMultiplier: unknown field"},
        {"SoundData.json", [](auto& j) { j["OpenChest"] = {"chest_show"}; },
         "SoundData.json: /OpenChest: expected at least 2 elements"},
        {"Scene/Chests.json", [](auto& j) { j["Chests"][1]["ChestRarityType"] = "Epic"; },
         "Scene/Chests.json: /Chests/1/ChestRarityType: expected Rare"},
        {"Scene/KeyExchange.json", [](auto& j) { j["KeyExchangeOffers"][0]["NewKeyType"] = "Common"; },
         "Scene/KeyExchange.json: /KeyExchangeOffers/0/NewKeyType: expected a rarity other than OldKeyType"},
        {"Scene/Chests.json",
         [](auto& j) { j["Chests"][3]["DropData"]["ItemDropDatas"] = nlohmann::json::array(); },
         "Scene/Chests.json: /Chests/3/DropData/ItemDropDatas: expected at least 1 elements"},
        {"Scene/KeyExchange.json", [](auto& j) { j["KeyExchangeOffers"][2]["OldKeyCount"] = 0; },
         "Scene/KeyExchange.json: /KeyExchangeOffers/2/OldKeyCount: expected a whole number of at least 1"},
        {"GameData.json", [](auto& j) { j["ChanceToEpicChestOpening"] = 120; },
         "GameData.json: /ChanceToEpicChestOpening: expected a number from 0 to 100"},
        {"GameData.json", [](auto& j) { j["MinRuneChanceInChest"] = 60; },
         "GameData.json: /MaxRuneChanceInChest: expected at least MinRuneChanceInChest"},
        {"Scene/CraftRecipes.json", [](auto& j) { j["CraftItems"][0]["ResourceToCraft"] = "R900"; },
         "Scene/CraftRecipes.json: /CraftItems/0/ResourceToCraft: expected the id of a Resource item"},
        {"Scene/PickaxeUpgrades.json", [](auto& j) { j["SpeedUpgrade"].erase("PriceMultiplierCurve"); },
         "Scene/PickaxeUpgrades.json: /SpeedUpgrade/PriceMultiplierCurve: missing"},
        {"Data/Items/IF004.json", [](auto& j) { j["RuneType"] = "Impulse"; },
         "Data/Items/IF004.json: /RuneType: expected Treasury"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so a message cannot come from an earlier edit.
        SetUp();
        Edit(c.file, c.change);
        const auto lines = CheckContent(_dir);
        // Only asks that the expected line is present; an edit here may cause further lines.
        EXPECT_TRUE(Reports(lines, c.expected))
            << "expected \"" << c.expected << "\" among " << ::testing::PrintToString(lines);
    }
}

TEST_F(BrokenContent, TuningThatLeavesTheIntRangeOrStopsGrowingIsRejected) {
    // A straight line from 0 to 1 that ends at time 1. Levels past its last key gain nothing more,
    // so level 16 yields 240 hits per minute just as level 15 does, and the check has to name
    // level 16.
    const nlohmann::json clampedAtLevelFifteen = {
        {{"time", 0}, {"value", 0}, {"inTangent", 1}, {"outTangent", 1}},
        {{"time", 1}, {"value", 1}, {"inTangent", 1}, {"outTangent", 1}}};
    // The limit 2147483647 is the largest 32-bit int, and the messages name the first level that
    // reaches it, so they depend on the other tuning values in the real content; retuning those
    // can move the numbers here. The remaining cases are about growth that stops: with a
    // multiplier of 1.05, storage level 2 still holds 1 like level 1, and a speed step of 0 would
    // leave the 149 upgrades from level 1 to 150 without effect.
    ExpectEachReportedAlone({
        {"GameData.json", [](auto& j) { j["CaveLevelMulptiplier"] = 3.5; },
         "GameData.json: /CaveLevelMulptiplier: expected every player level's experience requirement up "
         "to level 17 (one level per cave) below 2147483647; level 14 reaches it"},
        {"GameData.json", [](auto& j) { j["ExperienceToRebirthMultiplierPerLevel"] = 1.25; },
         "GameData.json: /ExperienceToRebirthMultiplierPerLevel: expected every rebirth's experience "
         "requirement up to rebirth 48 (MaxRebirthLevel) below 2147483647; rebirth 32 reaches it"},
        {"Scene/PickaxeUpgrades.json", [](auto& j) { j["ExperienceUpgrade"]["MaxLevel"] = 60; },
         "Scene/PickaxeUpgrades.json: /ExperienceUpgrade/PriceMultiplierPerLevel: expected the price of "
         "every level up to 60 (where the track is full) from 1 to below 2147483647; the level after 37 "
         "costs 2147483647 or more"},
        {"Scene/PickaxeUpgrades.json",
         [](auto& j) { j["SpeedUpgrade"]["PriceMultiplierCurve"][1]["value"] = 0.1; },
         "Scene/PickaxeUpgrades.json: /SpeedUpgrade/PriceMultiplierPerLevel: expected the price of every "
         "level up to 150 (where the track is full) from 1 to below 2147483647; the level after"},
        {"GameData.json", [](auto& j) { j["StorageUpgradePriceMultiplierPerLevel"] = 6; },
         "GameData.json: /StorageUpgradePriceMultiplierPerLevel: expected every storage upgrade price up "
         "to level 12 (MaxStorageLevel) below 2147483647; the upgrade from level 10 reaches it"},
        {"GameData.json", [](auto& j) { j["MultiplierMaxExperiencePerSecondPerLevel"] = 1.05; },
         "GameData.json: /MultiplierMaxExperiencePerSecondPerLevel: expected every storage level to "
         "raise the capacity; level 2 holds 1 like level 1"},
        {"GameData.json", [](auto& j) { j["BaseDroppedMoneyCount"] = 20000000; },
         "GameData.json: /BaseDroppedMoneyCount: expected the largest money drop (doubled 6 times at "
         "wealth level 10, with the strongest money booster, in the last cave after every rebirth) below "
         "2147483647"},
        {"Data/Caves/C002.json", [](auto& j) { j["BlockMineralsMultiplier"] = 0.5; },
         "Data/Caves/C002.json: /BlockMineralsMultiplier: expected at least the cave before's (1), so "
         "minerals never shrink deeper in"},
        {"Data/Caves/C017.json", [](auto& j) { j["BlockExperienceMultiplierPerLevel"] = 1e6; },
         "Data/Caves/C017.json: /BlockExperienceMultiplierPerLevel: expected the experience of block "
         "B083 at cave level 10 (the top), with the top pickaxe experience level, booster, rune and every "
         "rebirth, below 2147483647"},
        {"GameData.json", [&](auto& j) { j["AutoClickPerMinuteCurve"] = clampedAtLevelFifteen; },
         "GameData.json: /AutoClickPerMinuteCurve: expected every auto-click level up to 30 (where the "
         "track is full) to add hits per minute below 2147483647; level 16 gives 240 after 240"},
        {"GameData.json", [](auto& j) { j["PickaxeMultiplierSpeedPerLevel"] = 0; },
         "GameData.json: /PickaxeMultiplierSpeedPerLevel: expected above 0, or the 149 speed levels on "
         "sale do nothing"},
    });
}

TEST_F(BrokenContent, DropsWorthNothingAndUnknownSoundClipsAreRejected) {
    // A count range from 0 to 0. The low end alone is enough to be refused, as the chest case
    // shows by setting only x to 0: a draw could still come out as nothing.
    const nlohmann::json none = {{"x", 0}, {"y", 0}};
    // Some fragments stop early on purpose: "can draw R" accepts whichever resource is named
    // first, and "(boule, " checks only the start of the list of clips. The clip appended to
    // StoneBlockHits is reported at index 1, behind the one already there.
    ExpectEachReportedAlone({
        {"Data/Items/G001.json", [&](auto& j) { j["DropData"]["MoneyDropCount"] = none; },
         "Data/Items/G001.json: /DropData/MoneyDropCount/x: expected at least 1, as the table can draw "
         "I001 (a Mineral item) and a count of 0 gives nothing"},
        {"Scene/Chests.json", [](auto& j) { j["Chests"][0]["DropData"]["DynamiteDropCount"]["x"] = 0; },
         "Scene/Chests.json: /Chests/0/DropData/DynamiteDropCount/x: expected at least 1, as the table "
         "can draw I002 (a Dynamite item)"},
        {"Data/Items/G005.json", [&](auto& j) { j["DropData"]["ResourceDropCount"] = none; },
         "Data/Items/G005.json: /DropData/ResourceDropCount/x: expected at least 1, as the table can draw R"},
        {"SoundData.json", [](auto& j) { j["LevelUp"] = "fanfare"; },
         "SoundData.json: /LevelUp: expected the name of a sound clip (boule, "},
        {"SoundData.json", [](auto& j) { j["StoneBlockHits"].push_back("thud"); },
         "SoundData.json: /StoneBlockHits/1: expected the name of a sound clip"},
        {"Scene/Feedback.json", [](auto& j) { j["Pools"][0]["MaxCount"] = -1; },
         "Scene/Feedback.json: /Pools/0/MaxCount: expected"},
        {"Scene/Feedback.json", [](auto& j) { j["Pools"][1]["PoolName"] = "BreakBlockCube"; },
         "Scene/Feedback.json: /Pools/1: expected each pool once, \"BreakBlockCube\" is listed twice"},
        {"Scene/Feedback.json", [](auto& j) { j["ReducedMotion"]["FlightTime"] = 30; },
         "Scene/Feedback.json: /ReducedMotion/FlightTime: expected"},
    });
}

TEST_F(BrokenContent, MissingRequiredDefinitionsAreNamed) {
    // Four files go at once, so the single check below also shows that the first missing
    // definition does not end the run.
    fs::remove(_dir / "Data/Items/I003.json");
    fs::remove(_dir / "Data/RebirthUpgrades/hold_click_speed.json");
    fs::remove(_dir / "Data/Items/IF002.json");
    fs::remove(_dir / "Data/Items/I005.json");
    const auto lines = CheckContent(_dir);
    // With the file gone there is no field to point at, so the path is just "/".
    EXPECT_TRUE(Reports(lines, "Data/Items/I003.json: /: missing: the game needs the Gift item \"I003\""));
    EXPECT_TRUE(Reports(lines, "Data/RebirthUpgrades/hold_click_speed.json: /: missing"));
    EXPECT_TRUE(Reports(lines, "Data/Items/IF002.json: /: missing"));
    // Definitions that referred to the removed ones are reported too, in the same run.
    EXPECT_TRUE(Reports(lines, "Data/Items/I004.json: /DropData/ItemDropDatas/"));
    // The condition of hold_click_damage names the removed hold_click_speed upgrade, so its own
    // file is intact but its reference no longer resolves.
    EXPECT_TRUE(Reports(lines, "Data/RebirthUpgrades/hold_click_damage.json: /Condition/Value"));
}

TEST_F(BrokenContent, FileNamesMustMatchIdsAndDays) {
    // Only the name changes; the Id inside is still B010, so it no longer matches. A daily reward
    // takes its day from the file name, and "Daily_last" contains no number.
    fs::rename(_dir / "Data/Blocks/B010.json", _dir / "Data/Blocks/B010x.json");
    fs::rename(_dir / "Data/DailyRewards/Daily_7.json", _dir / "Data/DailyRewards/Daily_last.json");
    const auto lines = CheckContent(_dir);
    EXPECT_TRUE(Reports(lines, "Data/Blocks/B010x.json: /Id: expected \"B010x\" (the file name)"));
    EXPECT_TRUE(
        Reports(lines, "Data/DailyRewards/Daily_last.json: /: expected a file name with a day number"));
}

TEST_F(BrokenContent, InvalidJsonAndMissingFoldersAreReported) {
    // The text breaks off after the comma, so Id is the last field read and the error is placed
    // there.
    Write("Data/Tasks/T002.json", "{\"Id\": \"T002\",");
    // A missing folder is reported under the folder's own path, in the same run as the broken
    // file.
    fs::remove_all(_dir / "Data/DailyRewards");
    const auto lines = CheckContent(_dir);
    EXPECT_TRUE(Reports(lines, "Data/Tasks/T002.json: /Id: expected valid JSON"));
    EXPECT_TRUE(Reports(lines, "Data/DailyRewards: /: expected a folder of content files"));
}

TEST_F(BrokenContent, AnUnparsableFileIsReportedOnceAtItsFieldAndTheOthersStillLoad) {
    // Each file is referenced from many others (caves, drops, required ids, conditions); only the file
    // itself may be reported.
    const struct {
        const char* file;
        // The text to find and its replacement. These breaks are made in the raw text because a
        // parsed value could not carry them: 1e400 is well-formed JSON but exceeds the largest
        // double, about 1.8e308, while a doubled or missing comma is no JSON at all. The two kinds
        // get different messages, and a syntax error is placed at the last field read before it.
        // In the reported path, a slash inside a key is written as ~1.
        const char* from;
        const char* to;
        const char* expected;
    } cases[] = {
        {"Data/Blocks/B001.json", "\"Health\": 0.8", "\"Health\": 1e400",
         "Data/Blocks/B001.json: /Health: expected a number a double can hold, found 1e400"},
        {"Data/Items/I001.json", "\"ShopPriceMax\": 400", "\"ShopPriceMax\": -1e999",
         "Data/Items/I001.json: /ShopPriceMax: expected a number a double can hold, found -1e999"},
        {"Data/Items/I003.json", "\"ShopPriceMax\": 300,", "\"ShopPriceMax\": 300,,",
         "Data/Items/I003.json: /ShopPriceMax: expected valid JSON (parse error at line 12"},
        {"Data/Items/R001.json", "\"ShopPriceMax\": 2,", "\"ShopPriceMax\": 2e999,",
         "Data/Items/R001.json: /ShopPriceMax: expected a number a double can hold"},
        {"Data/Caves/C001.json", "\"BlockExperienceMultiplierPerLevel\": 0.12",
         "\"BlockExperienceMultiplierPerLevel\": 0.12e400",
         "Data/Caves/C001.json: /BlockExperienceMultiplierPerLevel: expected a number a double can hold"},
        {"Data/RebirthUpgrades/hold_click_speed.json", "\"Value\": 60,", "\"Value\": 60",
         "Data/RebirthUpgrades/hold_click_speed.json: /Value: expected valid JSON"},
        {"GameData.json", "\"PriceEveryDepth\": 50", "\"PriceEveryDepth\": 5e400",
         "GameData.json: /PriceEveryDepth: expected a number a double can hold, found 5e400"},
        {"Localization/English.json", "\"Info/no_internet_connection\": \"",
         "\"Info/no_internet_connection\": 1e400\"",
         "English.json: /terms/Info~1no_internet_connection: expected a number a double can hold"},
    };
    for (const auto& c : cases) {
        SetUp();
        std::string text;
        {
            // Closes the file before Write opens it again.
            std::ifstream in(_dir / c.file);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        const auto at = text.find(c.from);
        // The search text quotes real values, such as a Health of 0.8, so retuning that content
        // means updating the case. Stopping here gives the file's name; going on would make
        // replace throw on the missing position.
        ASSERT_NE(at, std::string::npos) << c.file;
        Write(c.file, text.replace(at, std::string(c.from).size(), c.to));
        // Exactly one line is allowed, so the caves, drops and conditions that refer to the
        // unreadable file must stay silent.
        ExpectOnly(c.expected);
    }
}

TEST_F(BrokenContent, LoadThrowsOneErrorListingEveryProblem) {
    // Two unrelated mistakes in different files, so a loader that stopped at the first would
    // report one problem instead of two.
    Edit("Data/Blocks/B001.json", [](auto& j) { j["Surface"] = "Lava"; });
    Edit("Data/Blocks/B003.json", [](auto& j) { j["ExperienceCount"] = -4; });
    // Caught by hand because the test goes on to inspect the error; FAIL is reached only if Load
    // returns normally.
    try {
        (void)ContentLoader::Load(Engine::Resources(_dir));
        FAIL() << "broken content loaded";
    } catch (const Engine::ContentError& error) {
        // Ends the test on a wrong count, since the lines below index both entries. They also fix
        // the order: B001's problem comes before B003's.
        ASSERT_EQ(error.Problems().size(), 2u) << error.what();
        EXPECT_EQ(error.Problems()[0].file, "Data/Blocks/B001.json");
        EXPECT_EQ(error.Problems()[0].pointer, "/Surface");
        EXPECT_EQ(error.Problems()[1].pointer, "/ExperienceCount");
        // The message has to span more than one line, so someone who sees only what() still gets
        // the list.
        EXPECT_NE(std::string(error.what()).find("\n"), std::string::npos);
    }
}

} // namespace
} // namespace Brannok
