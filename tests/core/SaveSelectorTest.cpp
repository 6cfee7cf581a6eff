/*
 * Checks which save SaveSelector picks from a Game Services copy, a backend copy and a local copy,
 * and what it logs on the way. Each copy is built in the form its source uses: compressed bytes,
 * plain text or Base64. The money in a copy names its source, while play time and cave drive the
 * choice. A LogCapture is set up before the call under test, so its lines come from that call.
 */
#include "core/SaveSelector.h"

#include <gtest/gtest.h>

#include "core/Config.h"
#include "core/PlayableState.h"
#include "core/SaveCodec.h"
#include "platform/engine/Log.h"
#include "platform/secure/SecureString.h"

namespace Brannok {
namespace {

const std::string KEY = Config::DEFAULT_HASH;

// A state told apart by its money, with the play time and cave the arbitration reads.
GameState Copy(int money, float playtime, const std::string& cave = "C001") {
    GameState state = Testing::PlayableState(money, playtime);
    state.PlayerState.CurrentCave = cave;
    return state;
}

std::vector<std::uint8_t> GameServicesBytes(const GameState& state) {
    return SaveCodec::Encode(state, KEY).Compressed;
}

// The copies are filled by position: Game Services bytes, backend signed in, backend text, local
// key present, local Base64 text.
struct Arbitration {
    const char* name;
    SaveSelector::Copies copies;
    int expectedMoney; // 0: no state
    const char* expectedLog;
};

// Money 1 means local, 2 Game Services and 3 backend. At 400 against 400 the cloud wins, so a
// local copy needs strictly more time; likewise the backend at 600 doesn't displace Game Services
// at 600. A backend copy without a cave loses even with 600 against 500.
TEST(SaveSelectorTest, ChoosesByPlayTimeWithTiesToTheCloud) {
    const std::string local500 = SaveCodec::Encode(Copy(1, 500), KEY).Base64;
    const std::string local400 = SaveCodec::Encode(Copy(1, 400), KEY).Base64;
    const std::string backend600 = SaveCodec::ToText(Copy(3, 600));
    const std::string backend600NoCave = SaveCodec::ToText(Copy(3, 600, ""));
    const Arbitration cases[] = {
        {"local longer",
         {GameServicesBytes(Copy(2, 400)), false, {}, true, local500},
         1,
         "Loaded local save"},
        {"equal time", {GameServicesBytes(Copy(2, 400)), false, {}, true, local400}, 2, "Loaded cloud save"},
        {"backend longer",
         {GameServicesBytes(Copy(2, 500)), true, backend600, false, ""},
         3,
         "Loaded cloud save"},
        {"backend without cave",
         {GameServicesBytes(Copy(2, 500)), true, backend600NoCave, false, ""},
         2,
         "Loaded cloud save"},
        {"backend not signed in",
         {GameServicesBytes(Copy(2, 500)), false, backend600, false, ""},
         2,
         "Loaded cloud save"},
        {"backend alone", {std::nullopt, true, backend600, true, ""}, 3, "Loaded cloud save"},
        {"backend not longer",
         {GameServicesBytes(Copy(2, 600)), true, backend600, false, ""},
         2,
         "Loaded cloud save"},
        {"local only", {std::nullopt, false, {}, true, local400}, 1, "Loaded local save"},
        {"empty local key", {std::nullopt, false, {}, true, ""}, 0, nullptr},
        {"nothing", {std::nullopt, false, {}, false, ""}, 0, nullptr},
    };
    for (const Arbitration& c : cases) {
        // A new capture per case keeps a log line of an earlier case from satisfying this one.
        Engine::LogCapture capture;
        const std::optional<GameState> chosen = SaveSelector::Select(c.copies, KEY);
        ASSERT_EQ(chosen.has_value(), c.expectedMoney != 0) << c.name;
        // The expected log is null in the cases without a state, so it may be read only inside
        // this branch.
        if (chosen) {
            EXPECT_EQ(chosen->PlayerState.Money, c.expectedMoney) << c.name;
            EXPECT_TRUE(capture.Contains(c.expectedLog)) << c.name;
        }
    }
}

// Both cloud copies are garbage, so the local one wins with a play time of just 1. The two Game
// Services bytes fail in both formats, which is why two messages are expected for that source and
// one for the backend.
TEST(SaveSelectorTest, UnreadableCopiesAreLoggedAndSkipped) {
    Engine::LogCapture capture;
    SaveSelector::Copies copies{std::vector<std::uint8_t>{'x', 'y'}, true, std::string("{not json"), true,
                                SaveCodec::Encode(Copy(9, 1), KEY).Base64};
    const std::optional<GameState> chosen = SaveSelector::Select(copies, KEY);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->PlayerState.Money, 9);
    EXPECT_TRUE(capture.Contains("Can't load cloud save data, try new format (GameServices)"));
    EXPECT_TRUE(capture.Contains("Can't load new save format (GameServices)"));
    EXPECT_TRUE(capture.Contains("Can't load cloud save (Backend)"));
    EXPECT_TRUE(capture.Contains("Loaded local save"));
}

TEST(SaveSelectorTest, AnOlderMaskedGameServicesCopyLoadsFirstTry) {
    const std::string masked = Toolkit::SecureString::EncryptToString(SaveCodec::ToText(Copy(4, 10)), KEY);
    Engine::LogCapture capture;
    // DecodeGameServices is called directly because Select would log the loaded copy itself. An
    // empty log then proves that the first format matched and no fallback was tried.
    const auto chosen =
        SaveSelector::DecodeGameServices(std::vector<std::uint8_t>(masked.begin(), masked.end()), KEY);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->PlayerState.Money, 4);
    EXPECT_TRUE(capture.Lines().empty());
}

} // namespace
} // namespace Brannok
