/*
 * Holds the direct reader, which turns save text into a GameState without building a tree, to the
 * results of the tree reader, GameState::FromJson on parsed JSON. The direct reader may decline a
 * text by returning an empty optional, and SaveCodec::FromText then leaves it to the tree reader.
 * The tests therefore sort texts into three groups: those the direct reader must take, those it
 * must pass on, and those that both must refuse. Wherever a text is accepted, the two states have
 * to be equal.
 */
#include "core/RecordJsonReader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameState.h"
#include "core/SaveCodec.h"

namespace Brannok {
namespace {

// A saved state with something in every list and record.
Json SavedTree() {
    // Lists and records left empty would let a reader that skips them pass, so each gets at least
    // one entry with values that differ from the defaults.
    GameState state;
    PlayerState& player = state.PlayerState;
    player.Money = 77;
    player.CurrentCave = "C002";
    player.QuickSlots = {"D001"};
    // 0.1 has no exact binary form, so this field shows whether a float comes back from its text
    // as the same value.
    player.RecyclingState.FirstPlaceResourceRecycleTime = 0.1f;
    PickaxeState pickaxe;
    pickaxe.Runes[1] = PickaxeRuneState{"IF002", 2};
    player.PickaxeState = pickaxe;
    player.GameShop = GameShopState();
    player.CaveStates.push_back(CaveState{"C001", 3, 1.5f, 0, 4, 9});
    player.Items.push_back(ItemState{"IF002", 2, "25%"});
    player.Tasks.push_back(TaskState{"T001", TaskFilterType::C002, "B001", true, 1, 5, 50});
    return state.ToJson();
}

// The same tree with every object's keys in reverse order.
Json Reversed(const Json& j) {
    // Only keys are reversed. Elements keep their places, since the position in a list carries
    // meaning, as with the rune set at index 1 above.
    if (j.is_array()) {
        Json array = Json::array();
        for (const Json& element : j) {
            array.push_back(Reversed(element));
        }
        return array;
    }
    if (!j.is_object()) {
        return j;
    }
    Json object = Json::object();
    // Copied out first so that the members can be walked from last to first.
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& [key, value] : j.items()) {
        members.emplace_back(key, value);
    }
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        object[it->first] = Reversed(it->second);
    }
    return object;
}

TEST(RecordJsonReader, ReadsOtherLayoutsOfAStateAsTheTreeReaderDoes) {
    const Json tree = SavedTree();
    Json unknown = tree;
    // The reader has to step over a whole unknown value, however it is nested, and go on at the
    // right place. 123456789012 is too large for 32 bits, which must not matter in a member nobody
    // reads.
    unknown["Later"] =
        Json::parse(R"({"a": [1, -2.5e-3, "x\n\u00e9", null, true, [[{}]]], "b": 123456789012})");
    unknown["PlayerState"]["Items"][0]["Quality"] = "fine";
    // A fourth member of a secure value's saved form, which the toolkit ignores.
    unknown["PlayerState"]["Money"]["version"] = 2;
    Json missing = tree;
    // A member that is absent keeps its default. Taking out the last rune leaves a list shorter
    // than usual, which must be read as well.
    missing["PlayerState"].erase("Stats");
    missing["PlayerState"]["Items"][0].erase("CustomValue");
    missing["PlayerState"]["PickaxeState"]["Runes"].erase(2);
    const std::vector<std::string> texts = {
        tree.dump(2),
        Reversed(tree).dump(),
        unknown.dump(),
        missing.dump(),
        // Escapes, an integer where a float is saved, an exponent, a negative zero integer.
        R"({"ViewedVersionUpdate": "\u00e9\/\ud83d\ude42\"\\\b\f\n\r\t\u0000.",
            "PlayerState": {"CurrentCave": "C\u0030\u00301",
                            "CaveStates": [{"Id": "C001", "DifficultyMultiplier": 2, "MaxDepth": -0},
                                           {"DifficultyMultiplier": 1.5E1}]}})",
        "{}",
        " {\n} ",
    };
    // The direct reader has to take every one of these itself; falling back to the tree reader
    // would hide a layout it cannot handle.
    for (const std::string& text : texts) {
        const std::optional<GameState> direct = RecordJsonReader::Read<GameState>(text);
        ASSERT_TRUE(direct.has_value()) << text;
        EXPECT_EQ(*direct, GameState::FromJson(Json::parse(text))) << text;
    }
    // Index 4 is the text with the escapes, so a text added before it in the list moves this
    // number.
    const GameState escaped = *RecordJsonReader::Read<GameState>(texts[4]);
    // The length is given because the text contains a zero byte, where a plain literal would end.
    // The 16 bytes are 2 for the accented letter, 1 for the slash, 4 for the surrogate pair joined
    // into one character, 8 for the single escapes and 1 for the full stop.
    EXPECT_EQ(escaped.ViewedVersionUpdate, std::string("\xc3\xa9/\xf0\x9f\x99\x82\"\\\b\f\n\r\t\0.", 16));
    EXPECT_EQ(escaped.PlayerState.CurrentCave, "C001");
    EXPECT_EQ(escaped.PlayerState.CaveStates[1].DifficultyMultiplier, 15.0f);
}

// Integers of every length around the eight digits the reader takes at a time, in and out of range, with
// what may follow them: the direct reader reads what the tree reader reads and refuses what it refuses.
TEST(RecordJsonReader, ReadsIntegersOfEveryLengthAsTheTreeReaderDoes) {
    // 12345678 fills one step of eight digits exactly, while 1234567 and 123456789 fall one short
    // and one over. 2147483647 and -2147483648 are the limits of 32 bits, and 2147483648 is the
    // first value past them. The rest have leading zeros, a fraction, an exponent, a stray letter
    // or no digits after the sign.
    const std::vector<std::string> numbers = {"0",
                                              "7",
                                              "-7",
                                              "1234567",
                                              "12345678",
                                              "-12345678",
                                              "123456789",
                                              "2147483647",
                                              "-2147483648",
                                              "2147483648",
                                              "1234567890123456",
                                              "12345678901234567",
                                              "123456789012345678",
                                              "00",
                                              "012345678",
                                              "1234567.5",
                                              "12345678e1",
                                              "1234567890123456789",
                                              "12345678a",
                                              "-",
                                              "- 1"};
    // A whole number's field (32 bits) and a float's, which takes long integers too; read the way a save is
    // read, where what the direct reader does not take goes to the tree reader.
    for (const std::string& number : numbers) {
        for (const char* field : {"MaxDepth", "DifficultyMultiplier"}) {
            const std::string text =
                std::string(R"({"PlayerState": {"CaveStates": [{")") + field + "\": " + number + "}]}}";
            // An exception counts as a refusal and leaves its optional empty, so the two readers
            // can be compared on refusing as well as on the value.
            std::optional<GameState> read, tree;
            try {
                read = SaveCodec::FromText(text);
            } catch (const std::exception&) {
            }
            try {
                tree = GameState::FromJson(Json::parse(text));
            } catch (const std::exception&) {
            }
            // Stops here if only one of them accepted the number, since there would be no second
            // state to compare.
            ASSERT_EQ(read.has_value(), tree.has_value()) << field << ": " << number;
            if (read) {
                EXPECT_EQ(*read, *tree) << field << ": " << number;
            }
        }
    }
}

TEST(RecordJsonReader, LeavesOlderFormsToTheTreeReader) {
    // Valid for the tree reader but outside what the direct one takes: null in place of a value, a
    // repeated or escaped key, a number too large for a signed 64-bit integer, a byte order mark,
    // text after a zero byte, and a hundred nested lists. The length 12 keeps the zero byte and
    // what follows it in the string.
    const std::vector<std::string> texts = {
        R"({"ViewedVersionUpdate": null})",
        R"({"PlayerState": {"Items": null, "QuickSlots": ["D001", null]}})",
        R"({"PlayerState": {"CaveStates": [null]}})",
        R"({"PlayerState": {"PickaxeState": null, "GameShop": null}})",
        R"({"PlayerState": {"PickaxeState": {"Runes": [null, {"Id": "IF001"}]}}})",
        R"({"IsRated": true, "IsRated": false})",
        R"({"Is\u0052ated": true})",
        R"({"Later": 12345678901234567890})",
        "\xef\xbb\xbf{}",
        std::string("{}\0 trailing", 12),
        R"({"Later": )" + std::string(100, '[') + std::string(100, ']') + "}",
    };
    for (const std::string& text : texts) {
        // An empty result is the signal to fall back. Reading the text wrongly here would be worse
        // than declining it, as nothing would then ask the tree reader.
        EXPECT_FALSE(RecordJsonReader::Read<GameState>(text).has_value()) << text;
        GameState state;
        ASSERT_NO_THROW(state = SaveCodec::FromText(text)) << text;
        EXPECT_EQ(state, GameState::FromJson(Json::parse(text))) << text;
    }
    // Equality alone would not show what these forms mean: a null record is read as absent, and of
    // two equal keys the last one wins.
    EXPECT_FALSE(SaveCodec::FromText(R"({"PlayerState": {"PickaxeState": null}})").PlayerState.PickaxeState);
    EXPECT_FALSE(SaveCodec::FromText(R"({"IsRated": true, "IsRated": false})").IsRated);
}

TEST(RecordJsonReader, TextsBothReadersRefuse) {
    // Three kinds of refusal are mixed here: broken JSON, values of the wrong type or out of range
    // (1e39 is too large for a float, 1e400 for a double, and four runes are one too many), and
    // text that is not valid UTF-8. A malformed value under the unknown key Later spoils the whole
    // text too, although its content is never used.
    const std::vector<std::string> texts = {
        "",
        " ",
        "[]",
        "{",
        R"({"IsRated": 1})",
        R"({"GraphicsQuality": 2})",
        R"({"GraphicsQuality": 1.0})",
        R"({"PlayerState": {"Money": {"hidden": 1, "key": 2, "check": 3}}})",
        R"({"PlayerState": {"Money": {"hidden": 1, "key": 2}}})",
        R"({"PlayerState": {"CaveStates": [{"PrizeCount": 2147483648}]}})",
        R"({"PlayerState": {"CaveStates": [{"DifficultyMultiplier": 1e39}]}})",
        R"({"PlayerState": {"PickaxeState": {"Runes": [{}, {}, {}, {}]}}})",
        R"({"PlayerState": {"Tasks": [{"FilterType": -1}]}})",
        R"({"IsRated": true,})",
        R"({"IsRated": tru})",
        R"({"ViewedVersionUpdate": "\ud800"})",
        R"({"ViewedVersionUpdate": "\x"})",
        "{\"ViewedVersionUpdate\": \"\xc0\xaf\"}",
        "{\"ViewedVersionUpdate\": \"\xed\xa0\x80\"}",
        "{\"ViewedVersionUpdate\": \"tab\there\"}",
        R"({"Later": 01})",
        R"({"Later": 1e400})",
        R"({"Later": [1, 2})",
        R"({} {})",
    };
    for (const std::string& text : texts) {
        // The two refuse in different ways: the direct reader returns an empty optional and must
        // not throw, while FromText throws once the tree reader has failed as well.
        EXPECT_FALSE(RecordJsonReader::Read<GameState>(text).has_value()) << text;
        EXPECT_ANY_THROW((void)SaveCodec::FromText(text)) << text;
    }
}

} // namespace
} // namespace Brannok
