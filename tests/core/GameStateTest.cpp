/*
 * Pins down how the saved records turn into JSON and back: default values, field order, the saved
 * and the plain form, tolerance for missing, unknown and null members, and rejection of wrong
 * shapes. Nested records are mostly checked through a whole GameState, with ToJson for writing and
 * FromJson for reading. The two are not symmetric: ToJson writes absent records out in full, while
 * FromJson accepts a text that leaves them out.
 */
#include "core/GameState.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/OfflineIncomeState.h"

namespace Brannok {
namespace {

// Returns the keys in the order the object holds them. The order checks rely on Json keeping
// insertion order; an object sorted by key would put SoundsIsOn before VibrationIsOn.
std::vector<std::string> Keys(const Json& j) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items()) {
        keys.push_back(key);
    }
    return keys;
}

TEST(GameStateRecords, ConstructorDefaults) {
    const GameState state;
    EXPECT_TRUE(state.VibrationIsOn);
    EXPECT_TRUE(state.SoundsIsOn);
    EXPECT_FALSE(state.QuickOpeningIsOn);
    EXPECT_FALSE(state.IsRated);
    EXPECT_EQ(state.GraphicsQuality, GraphicsQuality::High);
    const PlayerState& player = state.PlayerState;
    EXPECT_EQ(player.CaveLevel, 0);
    // Not every default is zero: storage begins at level 1 and a cave's difficulty multiplier at
    // 1, so zeroing a record is not the same as constructing it.
    EXPECT_EQ(player.StorageState.Level, 1);
    EXPECT_FALSE(player.PickaxeState.has_value());
    EXPECT_FALSE(player.GameShop.has_value());
    EXPECT_TRUE(player.CaveStates.empty());
    EXPECT_EQ(CaveState().DifficultyMultiplier, 1.0f);
    EXPECT_EQ(RecyclingState().ResourceItem.Count, 0);
}

TEST(GameStateRecords, WritesEveryFieldInDeclaredOrder) {
    const Json j = GameState().ToJson();
    // The whole list is compared, so a field that is added, renamed or moved in the record has to
    // change here too.
    EXPECT_EQ(Keys(j), (std::vector<std::string>{"VibrationIsOn", "SoundsIsOn", "QuickOpeningIsOn", "IsRated",
                                                 "ViewedVersionUpdate", "GraphicsQuality", "PlayerState"}));
    // The enum is saved as its number; the default, High, is 1.
    EXPECT_EQ(j["GraphicsQuality"], 1);
    EXPECT_EQ(Keys(j["PlayerState"]), (std::vector<std::string>{"LastDailyRewardTimestamp",
                                                                "DailyRewardStrike",
                                                                "LastSaveTimestamp",
                                                                "PlaytimeSeconds",
                                                                "Money",
                                                                "Experience",
                                                                "CaveLevel",
                                                                "CurrentCave",
                                                                "RebirthPoints",
                                                                "CommonKeyCount",
                                                                "RareKeyCount",
                                                                "EpicKeyCount",
                                                                "MythicalKeyCount",
                                                                "LegendaryKeyCount",
                                                                "QuickSlots",
                                                                "Stats",
                                                                "RecyclingState",
                                                                "StorageState",
                                                                "GeodeBreak",
                                                                "PickaxeState",
                                                                "GameShop",
                                                                "BoosterStates",
                                                                "RebirthUpgradeStates",
                                                                "CaveStates",
                                                                "Items",
                                                                "ResourceItems",
                                                                "CraftedItemsIds",
                                                                "Tasks",
                                                                "CompletedTutorialsIds"}));
    EXPECT_EQ(j["PlayerState"]["Stats"].size(), 16u);
    EXPECT_EQ(Keys(j["PlayerState"]["RecyclingState"]),
              (std::vector<std::string>{"LastTimestamp", "RecycleType", "ResourceItem", "Minerals",
                                        "Experience", "FirstPlaceResourceRecycleTime", "RewardAdsLeft",
                                        "FirstWatchRewardAdTimestamp"}));
}

TEST(GameStateRecords, AbsentRecordsAndEmptySocketsAreWrittenWithDefaults) {
    GameState state;
    // PickaxeState and GameShop hold no value in this state, yet both are written as default
    // objects, and the three empty sockets as default runes.
    const Json player = state.ToJson()["PlayerState"];
    ASSERT_TRUE(player["QuickSlots"].is_array());
    EXPECT_TRUE(player["Items"].is_array());
    ASSERT_TRUE(player["PickaxeState"].is_object());
    ASSERT_EQ(player["PickaxeState"]["Runes"].size(), 3u);
    EXPECT_EQ(player["PickaxeState"]["Runes"][1]["Id"], "");
    EXPECT_EQ(player["GameShop"]["Items"], Json::array());

    // A round trip therefore does not keep absence: an empty optional comes back as a record with
    // default contents.
    const GameState back = GameState::FromJson(state.ToJson());
    ASSERT_TRUE(back.PlayerState.PickaxeState.has_value());
    ASSERT_TRUE(back.PlayerState.PickaxeState->Runes[0].has_value());
    EXPECT_EQ(back.PlayerState.PickaxeState->Runes[0]->Id, "");
}

TEST(GameStateRecords, PlainFormShowsSecureValuesAsNumbers) {
    GameState state;
    state.PlayerState.Money = 1234;
    state.PlayerState.PlaytimeSeconds = 2.5f;
    const Json saved = state.ToJson();
    const Json plain = state.ToJson(JsonForm::Plain);
    // The saved form of a secure value is an object. FromJson refuses a bare number for Money, so
    // the plain form cannot be loaded again.
    EXPECT_TRUE(saved["PlayerState"]["Money"].is_object());
    EXPECT_EQ(plain["PlayerState"]["Money"], 1234);
    // 2.5 has an exact binary form, so comparing a float value with a double literal holds without
    // a tolerance.
    EXPECT_EQ(plain["PlayerState"]["PlaytimeSeconds"], 2.5);
}

TEST(GameStateRecords, MissingKeysKeepDefaultsUnknownKeysAreIgnoredNullsReadAsEmpty) {
    const GameState state = GameState::FromJson(Json::parse(R"({
        "SoundsIsOn": false, "SomethingNew": [1, 2], "ViewedVersionUpdate": null,
        "PlayerState": {"CurrentCave": "C004", "Items": null, "QuickSlots": ["I001", null],
                        "CaveStates": [null, {"Id": "C002", "CurrentDepth": 7}],
                        "PickaxeState": {"Runes": [null, {"Id": "IF002"}]}, "Extra": true}})"));
    EXPECT_TRUE(state.VibrationIsOn);
    EXPECT_FALSE(state.SoundsIsOn);
    EXPECT_EQ(state.ViewedVersionUpdate, "");
    const PlayerState& player = state.PlayerState;
    EXPECT_EQ(player.CurrentCave, "C004");
    EXPECT_EQ(player.StorageState.Level, 1);
    EXPECT_TRUE(player.Items.empty());
    // A null slot becomes an empty string instead of being dropped, so the list keeps its length
    // and positions.
    EXPECT_EQ(player.QuickSlots, (std::vector<std::string>{"I001", ""}));
    ASSERT_EQ(player.CaveStates.size(), 2u);
    // A null list element becomes a default record, with multiplier 1 and not 0.
    EXPECT_EQ(player.CaveStates[0].DifficultyMultiplier, 1.0f);
    EXPECT_EQ(player.CaveStates[1].CurrentDepth, 7);
    // Null and missing differ for sockets: the null at index 0 gives a default rune, while index
    // 2, past the end of the two-element array, stays without a value.
    EXPECT_EQ(player.PickaxeState->Runes[0]->Id, "");
    EXPECT_EQ(player.PickaxeState->Runes[1]->Id, "IF002");
    EXPECT_FALSE(player.PickaxeState->Runes[2].has_value());
    EXPECT_FALSE(player.GameShop.has_value());
}

TEST(GameStateRecords, TextOfTheWrongShapeIsRejected) {
    // Besides mismatched types, the list holds numbers and arrays that do not fit: enum numbers
    // out of range, four runes for three sockets, and 4294967296, which is 2 to the 32nd and would
    // wrap to 0 in a 32-bit integer.
    const char* cases[] = {
        R"([1, 2])",
        R"({"SoundsIsOn": 1})",
        R"({"GraphicsQuality": 7})",
        R"({"PlayerState": 3})",
        R"({"PlayerState": {"CurrentCave": 5}})",
        R"({"PlayerState": {"Money": 5}})",
        R"({"PlayerState": {"Items": {}}})",
        R"({"PlayerState": {"CaveStates": [{"MaxDepth": 4294967296}]}})",
        R"({"PlayerState": {"Tasks": [{"FilterType": 19}]}})",
        R"({"PlayerState": {"PickaxeState": {"Runes": [{}, {}, {}, {}]}}})",
        R"({"PlayerState": {"QuickSlots": [1]}})",
    };
    for (const char* text : cases) {
        // The type matters: the JSON library's own exceptions do not derive from
        // std::invalid_argument, so letting one escape from FromJson would fail here.
        EXPECT_THROW(GameState::FromJson(Json::parse(text)), std::invalid_argument) << text;
    }
}

TEST(GameStateRecords, EqualityComparesPlainValuesAndTreatsEmptySocketAsDefaultRune) {
    PickaxeState a;
    PickaxeState b;
    // An unset socket equals a default rune, so a pickaxe still compares equal after a save and
    // load has filled its sockets.
    b.Runes[2] = PickaxeRuneState{};
    EXPECT_EQ(a, b);
    b.Runes[2]->Id = "IF001";
    EXPECT_NE(a, b);
    ItemState first{"IF001", 1, "10%"};
    ItemState second{"IF001", 1, "20%"};
    EXPECT_NE(first, second);
}

TEST(OfflineIncomeStateTest, KeyCountSumsEveryRarity) {
    OfflineIncomeState income;
    income.CommonKey = 1;
    income.EpicKey = 2;
    income.LegendaryKey = 3;
    // 1 + 2 + 3 = 6, which also needs the rarities left unset to start at zero.
    EXPECT_EQ(income.KeyCount(), 6);
    EXPECT_TRUE(income.Resources.empty());
}

} // namespace
} // namespace Brannok
