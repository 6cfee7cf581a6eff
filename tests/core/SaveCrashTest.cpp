#include <memory>

#include <gtest/gtest.h>

#include "core/Config.h"
#include "core/GameManagerHarness.h"
#include "core/KillDuring.h"
#include "core/SaveCodec.h"

namespace Brannok {
namespace {

const std::string KEY = Config::DEFAULT_HASH;

// A big state, so each save spends real time writing.
GameState BigState(int money) {
    GameState state;
    state.PlayerState.CurrentCave = "C001";
    state.PlayerState.Money = money;
    for (int i = 0; i < 2000; ++i) {
        state.PlayerState.Items.push_back(ItemState{"I" + std::to_string(i), i, ""});
    }
    return state;
}

TEST(SaveCrashTest, KillingTheProcessMidSaveLeavesALoadableLocalCopy) {
    Testing::TempDir dir;
    {
        Toolkit::SecurePrefs prefs(dir.Path());
        prefs.SetString("game_state", SaveCodec::Encode(BigState(0), KEY).Base64);
        ASSERT_TRUE(prefs.Save());
    }
    // Kill at several points spread over one save: encoding, writing, renaming. The child saves states
    // with money 1, 2, 3 …
    for (const double fraction : {0.05, 0.3, 0.55, 0.8, 0.95}) {
        std::unique_ptr<Toolkit::SecurePrefs> prefs; // opened once, by the child
        int completed = 0;
        Testing::KillDuring(
            [&](int i) {
                if (!prefs) {
                    prefs = std::make_unique<Toolkit::SecurePrefs>(dir.Path());
                }
                prefs->SetString("game_state", SaveCodec::Encode(BigState(i + 1), KEY).Base64);
                prefs->Save();
            },
            fraction, completed);

        Toolkit::SecurePrefs reopened(dir.Path());
        ASSERT_FALSE(reopened.LoadFailed()) << "killed at " << fraction << " of a save";
        const GameState loaded = SaveCodec::DecodeBase64(reopened.GetString("game_state"), KEY);
        EXPECT_EQ(loaded.PlayerState.Items.size(), 2000u);
        // At least the saves the child reported are on disk, maybe the one it was killed in.
        EXPECT_GE(loaded.PlayerState.Money, completed) << "killed at " << fraction << " of a save";
        EXPECT_LE(loaded.PlayerState.Money, completed + 1) << "killed at " << fraction << " of a save";
    }
}

} // namespace
} // namespace Brannok
