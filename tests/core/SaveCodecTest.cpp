/*
 * Takes GameStates through every form that SaveCodec::Encode returns (Json, Compressed and Base64)
 * and expects equal states back. The first tests work in memory on one hand-filled state. Later
 * ones read stored saves from the fixture folder and let SaveSelector find the decoder that fits,
 * checking the warnings it logs as well as the values. The last test pins the Base64 helper
 * itself, with valid pairs, malformed texts and an exact error message.
 */
#include "core/SaveCodec.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/Base64.h"
#include "core/CompressionUtility.h"
#include "core/Config.h"
#include "core/RecordJsonReader.h"
#include "core/SaveSelector.h"
#include "platform/engine/Log.h"

namespace Brannok {
namespace {

const std::string KEY = Config::DEFAULT_HASH;

// Opened in binary mode so that compressed bytes and line ends arrive unchanged. A missing file
// raises no error here: the result is an empty string, and the test fails only where it uses it.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(BRANNOK_TEST_DATA_DIR) + "/saves/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Holds values that are easy to lose: negative money, an empty quick slot after a used one, and
// two items that share the id IF003, so a list must keep duplicates and order. 0.1f and 3.3f have
// no exact decimal of that length, so the saved number must carry enough precision to give the
// same float back.
GameState MidGameState() {
    GameState state;
    state.QuickOpeningIsOn = true;
    state.GraphicsQuality = GraphicsQuality::Low;
    PlayerState& player = state.PlayerState;
    player.Money = -42;
    player.PlaytimeSeconds = 0.1f;
    player.CurrentCave = "C003";
    player.QuickSlots = {"D001", ""};
    player.Stats.DeleteItemsCount = 9;
    player.RecyclingState.ResourceItem = ResourceItemState{"R002", 5};
    player.RecyclingState.FirstPlaceResourceRecycleTime = 12.75f;
    player.StorageState.ExperiencePerSecond = 3.3f;
    player.GeodeBreak.ActiveGeodeItemId = "G001";
    PickaxeState pickaxe;
    pickaxe.DamageLevel = 7;
    // Only socket 0 is filled. The first test looks at Runes[2] and relies on the others staying
    // as constructed.
    pickaxe.Runes[0] = PickaxeRuneState{"IF003", 4};
    player.PickaxeState = pickaxe;
    GameShopState shop;
    shop.LastUpdateTimestamp = 1000;
    shop.Items.push_back(ShopItemState{"H001", 1, 250, "35%"});
    player.GameShop = shop;
    player.BoosterStates.push_back(BoosterState{"B001", 99});
    player.Tasks.push_back(TaskState{"T001", TaskFilterType::C003, "R002", true, 4, 10, 300});
    player.Items.push_back(ItemState{"IF003", 1, "10%"});
    player.Items.push_back(ItemState{"IF003", 2, "20%"});
    player.CraftedItemsIds = {"CR01"};
    return state;
}

TEST(SaveCodecTest, EveryLayerReadsBackFieldForField) {
    const GameState original = MidGameState();
    const SaveCodec::Encoded encoded = SaveCodec::Encode(original, KEY);
    EXPECT_EQ(encoded.Json.find('\n'), std::string::npos);
    EXPECT_EQ(SaveCodec::FromText(encoded.Json), original);
    EXPECT_EQ(SaveCodec::DecodeCompressed(encoded.Compressed, KEY), original);
    const GameState back = SaveCodec::DecodeBase64(encoded.Base64, KEY);
    EXPECT_EQ(back, original);
    // The empty sockets come back as rune records with an empty id.
    EXPECT_EQ(back.PlayerState.PickaxeState->Runes[2]->Id, "");
    // The toolkit keeps each secure value's own words, so the text itself survives a round trip.
    EXPECT_EQ(SaveCodec::ToText(back), encoded.Json);
}

TEST(SaveCodecTest, OnlyTheBackendFormIsReadableWithoutTheKey) {
    const SaveCodec::Encoded encoded = SaveCodec::Encode(MidGameState(), KEY);
    EXPECT_NE(encoded.Json.find("\"CurrentCave\":\"C003\""), std::string::npos);
    // Undoes the compression alone, without the key. The field name must not show, yet the length
    // equals that of the plain text, so the masking may change bytes but not add or drop any.
    const std::string decompressed = CompressionUtility::DecompressString(encoded.Compressed);
    EXPECT_EQ(decompressed.find("CurrentCave"), std::string::npos);
    EXPECT_EQ(decompressed.size(), encoded.Json.size());
    // A wrong key has to end in an exception, not in a default or partly filled state.
    EXPECT_ANY_THROW(SaveCodec::DecodeBase64(encoded.Base64, std::string(36, 'a')));
}

TEST(SaveCodecTest, NullViewedVersionUpdateReadsAsEmptyText) {
    Json j = MidGameState().ToJson();
    // ViewedVersionUpdate is a string in GameState and cannot hold null, so the null is put into
    // the JSON tree and enters through FromJson.
    j["ViewedVersionUpdate"] = nullptr;
    const SaveCodec::Encoded encoded = SaveCodec::Encode(GameState::FromJson(j), KEY);
    EXPECT_EQ(SaveCodec::DecodeBase64(encoded.Base64, KEY).ViewedVersionUpdate, "");
}

// Each stored form on disk, with the warnings loading must write before it reads it.
struct LocalFixture {
    const char* file;
    bool loads;
    // Compared whole and in order, so an extra warning fails a case just as a missing one does.
    std::vector<std::string> warnings;
};

// Each failed attempt leaves one warning, so the list shows which attempt succeeded: none for
// plain.json, one for masked.txt, two for current.b64. Three warnings go with no state at all.
TEST(SaveCodecTest, LocalFixturesLoadThroughTheirFallbacks) {
    const std::string oldWarning = "Can't load old save data, trying new (Local)";
    const std::string maskedWarning = "Can't load new save data, try new format (Local)";
    const std::string lastWarning = "Can't load save data (Local)";
    const LocalFixture cases[] = {
        {"plain.json", true, {}},
        {"masked.txt", true, {oldWarning}},
        {"current.b64", true, {oldWarning, maskedWarning}},
        {"corrupt_base64.txt", false, {oldWarning, maskedWarning, lastWarning}},
        {"truncated_gzip.b64", false, {oldWarning, maskedWarning, lastWarning}},
    };
    for (const LocalFixture& c : cases) {
        Engine::LogCapture capture;
        const std::optional<GameState> state = SaveSelector::DecodeLocal(Fixture(c.file), KEY);
        ASSERT_EQ(state.has_value(), c.loads) << c.file;
        std::vector<std::string> warnings;
        for (const Engine::LogLine& line : capture.Lines()) {
            // The decompressor writes a line of its own when unpacking fails. It is left out here
            // so that the list holds the selector's steps alone;
            // TruncatedGzipIsReportedByTheDecompressor checks that line.
            if (line.level == Engine::LogLevel::Warning && !line.text.starts_with("Can't DecompressString")) {
                warnings.push_back(line.text);
            }
        }
        EXPECT_EQ(warnings, c.warnings) << c.file;
        if (state) {
            // One set of expected values serves all the loadable fixtures, whatever form they are
            // stored in.
            EXPECT_EQ(state->PlayerState.Money, 1234) << c.file;
            EXPECT_EQ(state->PlayerState.PlaytimeSeconds, 321.5f) << c.file;
            EXPECT_EQ(state->PlayerState.PickaxeState->Runes[1]->Id, "IF002") << c.file;
            EXPECT_EQ(state->PlayerState.Items[0].CustomValue, "25%") << c.file;
        }
    }
}

TEST(SaveCodecTest, SavesOfTheEarlierCodeTakeTheDirectReader) {
    // Texts the earlier, tree-building code wrote: the direct reader takes them as they are, to the state
    // the tree reader gives, and writes them back byte for byte.
    for (const char* file : {"plain.json", "empty_cave.json"}) {
        const std::string text = Fixture(file);
        const std::optional<GameState> direct = RecordJsonReader::Read<GameState>(text);
        // An empty result would mean the direct reader declined the text, so this check keeps the
        // tree reader from standing in for it unnoticed.
        ASSERT_TRUE(direct.has_value()) << file;
        EXPECT_EQ(*direct, GameState::FromJson(Json::parse(text))) << file;
        EXPECT_EQ(SaveCodec::ToText(*direct), text) << file;
    }
}

TEST(SaveCodecTest, TruncatedGzipIsReportedByTheDecompressor) {
    Engine::LogCapture capture;
    EXPECT_FALSE(SaveSelector::DecodeLocal(Fixture("truncated_gzip.b64"), KEY).has_value());
    EXPECT_TRUE(capture.ContainsFragment("Can't DecompressString: "));
}

TEST(SaveCodecTest, GameServicesBytesLoadInTheCurrentFormAfterOneWarning) {
    const std::string bytes = Fixture("current.bin");
    Engine::LogCapture capture;
    const auto state =
        SaveSelector::DecodeGameServices(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), KEY);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->PlayerState.CurrentCave, "C002");
    EXPECT_EQ(capture.Count("Can't load cloud save data, try new format (GameServices)"), 1);
    // The second attempt must succeed without a warning, so exactly one of the two messages
    // appears.
    EXPECT_EQ(capture.Count("Can't load new save format (GameServices)"), 0);
}

TEST(Base64Test, EncodesAndRejectsLikeTheStandardAlphabet) {
    // The pairs cover zero, one and two padding signs. The last one reaches both symbols of the
    // alphabet: the bits of FB FF split into 62, 63 and 60, which are +, / and 8, and one = fills
    // the group.
    const std::vector<std::pair<std::string, std::string>> table = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xfb\xff", "+/8="}};
    for (const auto& [plain, encoded] : table) {
        const std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(Base64::Encode(bytes), encoded);
        EXPECT_EQ(Base64::Decode(encoded), bytes);
    }
    // These cover lengths that are no multiple of four, padding that is too long, too early or
    // followed by data, a line end, and the - of the URL alphabet.
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zm9v\n", "Zm-v", "=Zm9", "Zm9vZg=a", "Zg==Zm9v"}) {
        EXPECT_THROW(Base64::Decode(bad), std::invalid_argument) << bad;
    }
    // A bad character in an early group is named by its own position.
    try {
        // The literal is split because a \x escape takes in every hex digit after it and would
        // swallow the 9. The whole text has twelve characters, a valid length, so only the byte at
        // index 5, counted from zero, can be the reason for refusal.
        Base64::Decode("Zm9vZ\x80"
                       "9vZm9v");
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Base64: invalid character at position 5");
    }
}

} // namespace
} // namespace Brannok
