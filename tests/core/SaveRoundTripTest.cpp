/*
 * Checks with generated input that a save either reads back to the same state or is refused with
 * an exception. RandomState draws states, NumberTokens finds the plain numbers that can be edited
 * in their text, and Damage corrupts texts at random. ReadBothWays then holds the direct reader
 * against the tree reader, which serves as the reference. The seeds are fixed, but the draws form
 * one sequence, so adding or moving a draw changes all the later values of that generator.
 */
#include <bit>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/Config.h"
#include "core/RecordJsonReader.h"
#include "core/SaveCodec.h"
#include "platform/engine/Log.h"

namespace Brannok {
namespace {

const std::string KEY = Config::DEFAULT_HASH;

// Random saved records: every field of every record, with the values a save most easily gets wrong
// (range ends, -0, the smallest and largest floats, long and non-ASCII texts) drawn often.
class RandomState {
public:
    // The same seed repeats the same states with one standard library. Another library may give
    // different ones, because the standard fixes the output of mt19937 but not that of
    // uniform_int_distribution.
    explicit RandomState(unsigned seed) : _random(seed) {}

    // A newly saved field has to be added here by hand. Otherwise it keeps its default in every
    // state and the round trips say little about it.
    GameState Next() {
        GameState state;
        state.VibrationIsOn = Bool();
        state.SoundsIsOn = Bool();
        state.QuickOpeningIsOn = Bool();
        state.IsRated = Bool();
        state.ViewedVersionUpdate = Text();
        state.GraphicsQuality = Bool() ? GraphicsQuality::High : GraphicsQuality::Low;
        PlayerState& p = state.PlayerState;
        Ints({&p.LastDailyRewardTimestamp, &p.DailyRewardStrike, &p.LastSaveTimestamp, &p.Money,
              &p.Experience, &p.CaveLevel, &p.RebirthPoints, &p.CommonKeyCount, &p.RareKeyCount,
              &p.EpicKeyCount, &p.MythicalKeyCount, &p.LegendaryKeyCount});
        p.PlaytimeSeconds = Float();
        p.CurrentCave = Text();
        p.QuickSlots = Texts();
        Ints({&p.Stats.BlockDestroyed, &p.Stats.ClickCount, &p.Stats.RecycleItemsCount,
              &p.Stats.PlacedItemsToStorage, &p.Stats.RebirthCount, &p.Stats.CombineRuneCount,
              &p.Stats.CompletedTasks, &p.Stats.UseDynamiteCount, &p.Stats.ChestOpenedCount,
              &p.Stats.ExchangedKeyCount, &p.Stats.BuyItemsInGameShop, &p.Stats.GameShopUpdateItemsCount,
              &p.Stats.BreakRuneCount, &p.Stats.SellItemsCount, &p.Stats.UseBoostersCount,
              &p.Stats.DeleteItemsCount});
        RecyclingState& recycling = p.RecyclingState;
        recycling.LastTimestamp = Int();
        recycling.RecycleType = Int();
        // Braced initialisers are evaluated from left to right, so the text is drawn before the
        // number and the sequence does not depend on the compiler.
        recycling.ResourceItem = ResourceItemState{Text(), Int()};
        recycling.Minerals = Float();
        recycling.Experience = Float();
        recycling.FirstPlaceResourceRecycleTime = Float();
        recycling.RewardAdsLeft = Int();
        recycling.FirstWatchRewardAdTimestamp = Int();
        p.StorageState.Level = Int();
        p.StorageState.ExperiencePerSecond = Float();
        p.GeodeBreak = GeodeBreakState{Text(), Text()};
        // About half the states have no pickaxe, and the same goes for the shop below, so both the
        // present and the absent form get saved and read.
        if (Bool()) {
            p.PickaxeState = Pickaxe();
        }
        if (Bool()) {
            GameShopState shop;
            shop.LastUpdateTimestamp = Int();
            for (int i = Count(); i > 0; --i) {
                shop.Items.push_back(ShopItemState{Text(), Int(), Int(), Text()});
            }
            p.GameShop = std::move(shop);
        }
        // One draw sets the length of all the lists filled here: a Count of 2 gives two entries in
        // each, and 0 leaves them all empty together.
        for (int i = Count(); i > 0; --i) {
            p.BoosterStates.push_back(BoosterState{Text(), Int()});
            p.RebirthUpgradeStates.push_back(RebirthUpgradeState{Text(), Int()});
            p.CaveStates.push_back(Cave());
            p.Items.push_back(ItemState{Text(), Int(), Text()});
            p.ResourceItems.push_back(ResourceItemState{Text(), Int()});
            // Draws filter values from 0 to 18. If TaskFilterType grows past that, the bound must
            // grow too for the new values to be covered.
            p.Tasks.push_back(TaskState{Text(), static_cast<TaskFilterType>(Pick(19)), Text(), Bool(), Int(),
                                        Int(), Int()});
        }
        p.CraftedItemsIds = Texts();
        p.CompletedTutorialsIds = Texts();
        return state;
    }

private:
    // Gives each field a random value.
    void Ints(std::initializer_list<Toolkit::SecureInt*> fields) {
        for (Toolkit::SecureInt* field : fields) {
            *field = Int();
        }
    }

    // Both bounds of the distribution are inclusive, hence n - 1. n must be at least 1, since an
    // upper bound below the lower one is not allowed.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_random); }
    bool Bool() { return Pick(2) == 1; }
    int Count() { return Pick(4); }

    // One draw in three takes a range end or a value near zero, and the others use all 32 random
    // bits. The cast wraps values above the signed range, so 4294967295 becomes -1 and negative
    // numbers are as common as positive ones.
    std::int32_t Int() {
        constexpr std::int32_t ends[] = {0, 1, -1, std::numeric_limits<std::int32_t>::max(),
                                         std::numeric_limits<std::int32_t>::min()};
        return Pick(3) == 0 ? ends[Pick(5)] : static_cast<std::int32_t>(_random());
    }

    float Float() {
        constexpr float ends[] = {0.0f,
                                  -0.0f,
                                  0.1f,
                                  1e-45f, // the smallest denormal
                                  std::numeric_limits<float>::min(),
                                  std::numeric_limits<float>::max(),
                                  -std::numeric_limits<float>::max(),
                                  1048576.0f}; // 2^20 s of play
        if (Pick(3) == 0) {
            return ends[Pick(8)];
        }
        // Any finite bit pattern.
        while (true) {
            // A pattern whose exponent bits are all ones is an infinity or a NaN, about one draw
            // in 256, and is drawn again. Neither could pass the equality checks: a NaN is unequal
            // even to itself, and an infinity is saved as the largest finite float.
            const float value = std::bit_cast<float>(static_cast<std::uint32_t>(_random()));
            if (std::isfinite(value)) {
                return value;
            }
        }
    }

    // Joins up to three pieces, so about a quarter of the texts are empty. The pieces need JSON
    // escapes or several UTF-8 bytes in many cases. None may contain the word null, because the
    // tests search the whole saved text for it to detect a lost value.
    std::string Text() {
        static const std::vector<std::string> pieces = {"C001",        "IF003",          "35%",  "\"quoted\"",
                                                        "back\\slash", "tab\tnew\nline", "\x01", "Grüße",
                                                        "石",          "🙂",           " "};
        std::string text;
        for (int i = Pick(4); i > 0; --i) {
            text += pieces[static_cast<std::size_t>(Pick(static_cast<int>(pieces.size())))];
        }
        return text;
    }

    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (int i = Count(); i > 0; --i) {
            texts.push_back(Text());
        }
        return texts;
    }

    PickaxeState Pickaxe() {
        PickaxeState pickaxe;
        Ints({&pickaxe.DamageLevel, &pickaxe.WealthLevel, &pickaxe.ExperienceLevel, &pickaxe.AutoClickLevel,
              &pickaxe.MaxDamageLevel, &pickaxe.MaxWealthLevel, &pickaxe.MaxExperienceLevel,
              &pickaxe.MaxAutoClickLevel});
        // Each socket is filled or left as constructed independently, so gaps between runes occur
        // and must compare equal after a load.
        for (auto& socket : pickaxe.Runes) {
            if (Bool()) {
                socket = PickaxeRuneState{Text(), Int()};
            }
        }
        return pickaxe;
    }

    CaveState Cave() {
        CaveState cave;
        cave.Id = Text();
        cave.Level = Int();
        cave.DifficultyMultiplier = Float();
        cave.PrizeCount = Int();
        cave.MaxDepth = Int();
        cave.CurrentDepth = Int();
        return cave;
    }

    // Every draw advances this one engine, which is why the helpers cannot be const.
    std::mt19937 _random;
};

// Every plain number token of a saved text (not the words of a secure value, whose check word any edit
// breaks): where it starts and how long it is.
std::vector<std::pair<std::size_t, std::size_t>> NumberTokens(const std::string& text) {
    std::vector<std::pair<std::size_t, std::size_t>> tokens;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // After a backslash the next character is skipped, so an escaped quote does not end
            // the string. The line below still tests the backslash held in c and therefore stays
            // inside the string.
            i += c == '\\' ? 1 : 0;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            // The saved text is compact, so a number runs straight up to a comma or a closing
            // bracket. In "n":12} the 1 is at index 4 and the } at index 6, which gives the token
            // (4, 2).
            const std::size_t end = text.find_first_of(",]}", i);
            // The last quote before the number closes its field name, and the one before that
            // opens it. In "n":12} they are at 2 and 0, so the name is the single character at
            // index 1. This relies on field names without escaped quotes.
            const std::size_t key = text.rfind('"', text.rfind('"', i) - 1);
            const std::string name = text.substr(key + 1, text.rfind('"', i) - key - 1);
            if (name != "hidden" && name != "key" && name != "check") {
                tokens.emplace_back(i, end - i);
            }
            // The loop's own step then lands on the delimiter. Without the jump, the 2 of 12 would
            // be listed as a second number, and so would the exponent of 1e-5.
            i = end - 1;
        }
    }
    return tokens;
}

// The tree reader's state for a text, or nothing when it refuses the text; fails the test unless the direct
// reader either gives no result or the same state.
std::optional<GameState> ReadBothWays(const std::string& text) {
    const std::optional<GameState> direct = RecordJsonReader::Read<GameState>(text);
    std::optional<GameState> tree;
    try {
        tree = GameState::FromJson(Json::parse(text));
    } catch (const std::exception& e) {
        EXPECT_FALSE(direct.has_value()) << "only the direct reader took " << text;
        // A refusal must also carry a reason, since an empty message would tell nobody what was
        // wrong with the save.
        EXPECT_STRNE(e.what(), "") << text;
        return std::nullopt;
    }
    if (direct) {
        EXPECT_EQ(*direct, *tree) << text;
    }
    return tree;
}

// Comparing states alone would miss a writer whose text drifts from one save to the next, so the
// text is compared as well, both for the original state and for the one read back.
TEST(SaveRoundTripTest, RandomStatesReadBackEqualThroughEveryStoredForm) {
    RandomState random(20240611);
    for (int i = 0; i < 300; ++i) {
        const GameState state = random.Next();
        const SaveCodec::Encoded encoded = SaveCodec::Encode(state, KEY);
        // Absent optional records must be left out rather than written as null, and no float may
        // end up as null either.
        ASSERT_EQ(encoded.Json.find("null"), std::string::npos) << encoded.Json;
        // Both readers read it back; the direct writer gives the tree writer's text byte for byte, and the
        // same text again for the same state and for the state read back.
        ASSERT_EQ(RecordJsonReader::Read<GameState>(encoded.Json), state) << encoded.Json;
        ASSERT_EQ(GameState::FromJson(Json::parse(encoded.Json)), state) << encoded.Json;
        ASSERT_EQ(encoded.Json, state.ToJson().dump());
        ASSERT_EQ(SaveCodec::ToText(state), encoded.Json);
        const GameState back = SaveCodec::FromText(encoded.Json);
        ASSERT_EQ(back, state) << encoded.Json;
        ASSERT_EQ(SaveCodec::ToText(back), encoded.Json);
        ASSERT_EQ(SaveCodec::DecodeCompressed(encoded.Compressed, KEY), state) << encoded.Json;
        ASSERT_EQ(SaveCodec::DecodeBase64(encoded.Base64, KEY), state) << encoded.Json;
    }
}

// JSON has no notation for infinity or NaN, so the writer must replace them: infinities become the
// largest float of the same sign, and NaN becomes 0. The fields sit directly in the player state,
// in nested records and in a list element, so the rule is checked at each depth.
TEST(SaveRoundTripTest, NonFiniteNumbersAreSavedAsTheNearestFiniteOnes) {
    struct Case {
        float value;
        float saved;
    };
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float largest = std::numeric_limits<float>::max();
    const Case cases[] = {{inf, largest}, {-inf, -largest}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const Case& c : cases) {
        GameState state;
        state.PlayerState.PlaytimeSeconds = c.value;
        state.PlayerState.StorageState.ExperiencePerSecond = c.value;
        state.PlayerState.RecyclingState.FirstPlaceResourceRecycleTime = c.value;
        state.PlayerState.CaveStates.emplace_back().DifficultyMultiplier = c.value;
        const std::string text = SaveCodec::ToText(state);
        EXPECT_EQ(text.find("null"), std::string::npos) << text;
        // The result is compared with the expected replacement and not with the state that was
        // saved, which by design differs from it.
        const PlayerState back = SaveCodec::FromText(text).PlayerState;
        EXPECT_EQ(back.PlaytimeSeconds, c.saved);
        EXPECT_EQ(back.StorageState.ExperiencePerSecond, c.saved);
        EXPECT_EQ(back.RecyclingState.FirstPlaceResourceRecycleTime, c.saved);
        EXPECT_EQ(back.CaveStates[0].DifficultyMultiplier, c.saved);
    }
}

TEST(SaveRoundTripTest, AnEditedNumberIsRejectedOrReadsBackEqualAfterTheNextSave) {
    // Every number of a saved text replaced by each of these: what decodes must save a text that reads
    // back to the same state (1e39 in a float field used to become infinity, be written as null and
    // make the next load fail).
    const std::vector<std::string> replacements = {
        "1e39",        "-1e39", "1e308",      "3.4028235e38", "3.4028236e38", "2147483647", "2147483648",
        "-2147483649", "1.5",   "4294967296", "-0",           "1e-50",        "0"};
    // Both readers decide alike on every edit.
    RandomState random(7);
    // Both outcomes are counted so that the test cannot pass emptily, for instance when
    // NumberTokens finds nothing or every edit is refused.
    int decoded = 0;
    int rejected = 0;
    for (int s = 0; s < 3; ++s) {
        const std::string text = SaveCodec::ToText(random.Next());
        for (const auto& [at, length] : NumberTokens(text)) {
            // Several values sit on either side of a limit. 2147483647 is the largest 32-bit int
            // and 2147483648 is one too many; 3.4028235e38 rounds to the largest float, while
            // 3.4028236e38 is past the halfway point to the next step and would round to infinity.
            for (const std::string& number : replacements) {
                // Builds a new string for each edit and leaves text alone, so the offsets found at
                // the start stay valid even when the number changes length.
                const std::string edited = text.substr(0, at) + number + text.substr(at + length);
                const std::optional<GameState> read = ReadBothWays(edited);
                if (!read) {
                    // FromText must refuse what the tree reader refuses and not fall back to a
                    // default state.
                    EXPECT_ANY_THROW((void)SaveCodec::FromText(edited)) << edited;
                    ++rejected;
                    continue;
                }
                ++decoded;
                const GameState state = SaveCodec::FromText(edited);
                ASSERT_EQ(state, *read) << edited;
                // States are compared after this second save, not texts, because an accepted
                // number may be written differently: 1e-50 is too small for a float and can only
                // be kept there as 0.
                const std::string saved = SaveCodec::ToText(state);
                ASSERT_EQ(saved.find("null"), std::string::npos) << edited;
                ASSERT_EQ(SaveCodec::FromText(saved), state) << edited;
            }
        }
    }
    EXPECT_GT(decoded, 100);
    EXPECT_GT(rejected, 100);
}

// Random damage to a text: bytes flipped or replaced by JSON's own characters, runs cut out or repeated,
// the end cut off.
class Damage {
public:
    explicit Damage(unsigned seed) : _random(seed) {}

    // The text is taken by value, so the caller can damage the same original again and again.
    std::string operator()(std::string text) {
        // Besides JSON's own signs this holds a control character, the two bytes of a UTF-8
        // letter, which are picked singly and so usually leave a broken sequence, and FF, which
        // never occurs in UTF-8.
        constexpr std::string_view characters = "{}[]:,\"\\-+.0123456789eEtrufalsn \x01\xc3\xa9\xff";
        // Makes one to three edits but stops once the text is empty. Pick(0) would wrap its upper
        // bound to the largest size_t and give an index far outside the text.
        for (std::size_t edits = 1 + Pick(3); edits > 0 && !text.empty(); --edits) {
            const std::size_t at = Pick(text.size());
            switch (Pick(5)) {
            case 0:
                // Flips exactly one bit, so this edit always changes the byte. The replacement in
                // the next case may happen to pick the character already there.
                text[at] = static_cast<char>(text[at] ^ (1 << Pick(8)));
                break;
            case 1:
                text[at] = characters[Pick(characters.size())];
                break;
            case 2:
                // Both erase and substr clip a length that runs past the end, so only the start
                // position has to lie inside the text.
                text.erase(at, 1 + Pick(16));
                break;
            case 3:
                // substr returns a copy, so the inserted run is not disturbed while the text moves
                // to make room for it.
                text.insert(at, text.substr(Pick(text.size()), 1 + Pick(32)));
                break;
            default:
                // Cuts everything from at onwards. A cut at 0 leaves nothing and ends the loop.
                text.resize(at);
                break;
            }
        }
        return text;
    }

private:
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(_random); }

    std::mt19937 _random;
};

TEST(SaveRoundTripTest, DamagedTextsAreRefusedWithAReasonOrReadAlikeByBothReaders) {
    RandomState random(99);
    // Damage has an engine of its own, so the number of draws it uses does not shift the states
    // that random gives.
    Damage damage(5);
    int read = 0;
    for (int s = 0; s < 4; ++s) {
        const GameState state = random.Next();
        const SaveCodec::Encoded encoded = SaveCodec::Encode(state, KEY);
        for (int m = 0; m < 400; ++m) {
            // ReadBothWays makes the comparison itself and reports any mismatch. Only the number
            // of texts that still read is kept here, for the check at the end.
            read += ReadBothWays(damage(encoded.Json)).has_value() ? 1 : 0;
        }
        // The outer layers refuse their damage with an exception too (or, rarely, still read).
        Engine::LogCapture quiet;
        for (int m = 0; m < 50; ++m) {
            try {
                (void)SaveCodec::DecodeBase64(damage(encoded.Base64), KEY);
            } catch (const std::exception& e) {
                // Whatever layer notices the damage must throw something derived from
                // std::exception, with a message. Any other thrown type passes this handler and
                // fails the test.
                EXPECT_STRNE(e.what(), "");
            }
        }
    }
    // Flips inside strings and numbers leave many texts readable.
    EXPECT_GT(read, 50);
}

TEST(SaveRoundTripTest, NumbersOutsideTheirFieldsTypeAreRejectedNamingTheField) {
    struct Case {
        const char* json;
        // The name that must appear in the message, so that a refusal for some unrelated reason
        // does not count as a pass.
        const char* field;
    };
    // Each text breaks one limit: 1e39, -3.5e38 and 1e300 fit a double but not a float, 2147483648
    // and -2147483649 are one step outside a 32-bit int, and 1.5 is not whole. The other fields
    // are simply absent, and the error must still name the one given.
    const Case cases[] = {
        {R"({"PlayerState": {"CaveStates": [{"DifficultyMultiplier": 1e39}]}})", "DifficultyMultiplier"},
        {R"({"PlayerState": {"CaveStates": [{"DifficultyMultiplier": -3.5e38}]}})", "DifficultyMultiplier"},
        {R"({"PlayerState": {"RecyclingState": {"FirstPlaceResourceRecycleTime": 1e300}}})",
         "FirstPlaceResourceRecycleTime"},
        {R"({"PlayerState": {"CaveStates": [{"MaxDepth": 2147483648}]}})", "MaxDepth"},
        {R"({"PlayerState": {"Tasks": [{"CurrentValue": -2147483649}]}})", "CurrentValue"},
        {R"({"PlayerState": {"RecyclingState": {"RewardAdsLeft": 1.5}}})", "RewardAdsLeft"},
    };
    for (const Case& c : cases) {
        try {
            (void)SaveCodec::FromText(c.json);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // below and fails the test too.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
    // A secure float holding an infinity (only an edited text can) is rejected too.
    Json tree = GameState().ToJson();
    // The stored words come from SecureFloat itself, so their check word matches. Changing the
    // words in the text would be refused for a bad check, and the test would then say nothing
    // about the infinity.
    tree["PlayerState"]["PlaytimeSeconds"] =
        Toolkit::SecureFloat(std::numeric_limits<float>::infinity()).ToJson<Json>();
    EXPECT_THROW((void)SaveCodec::FromText(tree.dump()), std::invalid_argument);
}

} // namespace
} // namespace Brannok
