/*
 * Drives the settings, review and sponsor-ad panels of a fully started game, mostly through
 * scripted clicks and waits. A test builds a PlayedGame, feeds it scripts through Do, then
 * compares what the panel shows with the game state or the service behind it. The clock is manual,
 * so the waits in a script decide which side of a timer a check falls on. The first test also
 * starts a second game in the same folder to see what a save brings back.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Button.h"
#include "platform/engine/Log.h"
#include "platform/localization/Localization.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/BackendManager.h"
#include "ui/ServicesGame.h"
#include "ui/ads/UISponsorAdPanel.h"
#include "ui/panels/UIInfoPanel.h"
#include "ui/review/UIReviewPanel.h"
#include "ui/settings/UISettingsPanel.h"

namespace Brannok {
namespace {

// Both prefixes end in a slash, so a control's path is the prefix plus its name. They are plain
// character pointers: one side of each + must already be a std::string.
constexpr const char* SETTINGS = "Canvas/UIManager/Panels/SettingsPanel/Window/";
constexpr const char* REVIEW = "Canvas/UIManager/Panels/ReviewPanel/Window/";

// The game with the launch cover gone and the settings button's tutorial played, so every control can
// be clicked.
struct PlayedGame : Testing::ServicesGame {
    explicit PlayedGame(std::shared_ptr<Testing::TempDir> folder = std::make_shared<Testing::TempDir>())
        : ServicesGame(std::move(folder)) {
        Run("wait 2\ncomplete-tutorial main_buttons_tutorial\n");
    }
    bool Do(const std::string& script) {
        const bool ok = Run(script);
        // `out` keeps the output of earlier scripts too, so a failure prints the run up to that
        // point.
        EXPECT_TRUE(ok) << out.str();
        return ok;
    }
};

TEST(ServicesPanelsTest, SettingsSwitchesGraphicsAndLanguageWorkThroughThePanel) {
    // Held outside the block, so the folder survives the first game and the second one can load
    // from it.
    auto dir = std::make_shared<Testing::TempDir>();
    {
        PlayedGame game(dir);
        // Graphics goes Low, High, then Low again, so stepping back twice wraps round. The texts
        // are expected in German right after the language click, with no wait between.
        game.Do(
            std::string(
                "click Canvas/UIManager/Screens/CaveScreen/Hud/SettingsTab/SettingsButton\nwait 0.3\n") +
            "click " + SETTINGS + "SoundRow/SoundToggle/Button\n" + "click " + SETTINGS +
            "VibrationRow/VibrationToggle/Button\n" + "click " + SETTINGS +
            "AnalyticsRow/AnalyticsToggle/Button\n" + "click " + SETTINGS +
            "GraphicsSelectionTab/NextButton\n" + "expect-text " + SETTINGS +
            "GraphicsSelectionTab/Value Low\n" + "click " + SETTINGS +
            "GraphicsSelectionTab/PreviousButton\n" + "expect-text " + SETTINGS +
            "GraphicsSelectionTab/Value High\n" + "click " + SETTINGS +
            "GraphicsSelectionTab/PreviousButton\n" + "click " + SETTINGS +
            "LanguageSelectionTab/NextButton\n" + "expect-text " + SETTINGS + "Title Einstellungen\n" +
            "expect-text " + SETTINGS + "GraphicsSelectionTab/Value Niedrig\n" + "expect-text " + SETTINGS +
            "LanguageSelectionTab/Value Deutsch\n" +
            "expect-text Canvas/UIManager/Screens/CaveScreen/Hud/SettingsTab/SettingsButton/Text Optionen\n");
        EXPECT_FALSE(game.State().SoundsIsOn);
        EXPECT_FALSE(game.State().VibrationIsOn);
        EXPECT_EQ(game.State().GraphicsQuality, GraphicsQuality::Low);
        EXPECT_FALSE(game.scene->Analytics().IsEnabled());
        // The save has to happen before the block ends and destroys this game; the second game
        // reads its settings from the folder.
        game.scene->Manager().SaveGame();
    }
    PlayedGame again(dir);
    EXPECT_EQ(again.scene->Texts().CurrentLanguage(), "de");
    EXPECT_FALSE(again.State().SoundsIsOn);
    // The selector must start from the restored German: one step on from there gives English
    // again.
    again.Do(
        std::string("click Canvas/UIManager/Screens/CaveScreen/Hud/SettingsTab/SettingsButton\nwait 0.3\n") +
        "click " + SETTINGS + "LanguageSelectionTab/NextButton\n" + "expect-text " + SETTINGS +
        "Title Settings\n");
}

TEST(ServicesPanelsTest, HoldingTheSettingsTitleFiveSecondsCopiesTheUserIdOnce) {
    PlayedGame game;
    Engine::LogCapture capture;
    const std::string title = std::string(SETTINGS) + "TitleTrigger";
    // 4.9 s stays just under the five-second limit, so the release must leave nothing copied.
    game.Do("click Canvas/UIManager/Screens/CaveScreen/Hud/SettingsTab/SettingsButton\nwait 0.3\npress " +
            title + "\nwait 4.9\nrelease " + title + "\n");
    EXPECT_EQ(capture.Count("UserId Copied"), 0);
    // This zero is what shows the reset. The 5.1 s press below would pass five seconds even if the
    // first 4.9 s were still counted.
    EXPECT_FLOAT_EQ(game.Panel<UI::UISettingsPanel>().TitleHeldSeconds(), 0);
    game.Do("press " + title + "\nwait 5.1\n");
    EXPECT_EQ(capture.Count("UserId Copied"), 1);
    auto* session = dynamic_cast<GameSession*>(game.scene->Find("GameSession"));
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->DeviceServices().ClipboardText(), game.scene->Backend().UserId());
    EXPECT_TRUE(game.Ui().InfoPanel().IsOpened());
    // The same press now lasts 11.1 s, past a second five-second mark, and must still have copied
    // once.
    game.Do("wait 6\nrelease " + title + "\n");
    EXPECT_EQ(capture.Count("UserId Copied"), 1);
}

TEST(ServicesPanelsTest, ThreeStarsCloseAndRateWithoutMoney) {
    PlayedGame game;
    auto& review = game.Panel<UI::UIReviewPanel>();
    game.scene->Manager().CaveProgression.ShowReviewPanel();
    // Each star takes 0.4 s to light; then the panel waits a second and closes.
    game.Do(std::string("wait 0.3\nclick ") + REVIEW + "StarsPart/Star3\nwait 1.3\n");
    // Stars count from 0 here but from 1 in the node names, so Star3 is index 2. Three stars need
    // 3 x 0.4 = 1.2 s, and the script waited 1.3 s.
    EXPECT_TRUE(review.IsStarLit(2));
    EXPECT_FALSE(review.IsStarLit(3));
    EXPECT_FALSE(review.Star(0).Interactable());
    // Brings the time since the click to 2.5 s, past the 1.2 s of lighting and the one-second
    // pause.
    game.Do("wait 1.2\n");
    EXPECT_FALSE(review.IsOpened());
    EXPECT_TRUE(game.State().IsRated);
    EXPECT_EQ(game.State().PlayerState.Money, 0);
    std::ifstream lines(game.dir->Path() / "analytics.jsonl");
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(lines)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(R"("event":"review_stars","properties":{"StarCount":3})"), std::string::npos);
}

TEST(ServicesPanelsTest, WithoutAStorePageFiveStarsCloseAndRateWithoutMoney) {
    PlayedGame game; // the default settings name no store page
    auto& review = game.Panel<UI::UIReviewPanel>();
    game.scene->Manager().CaveProgression.ShowReviewPanel();
    // Five stars take 5 x 0.4 = 2 s and the pause one more, so at 3.2 s the button is checked
    // after both.
    game.Do(std::string("wait 0.3\nclick ") + REVIEW + "StarsPart/Star5\nwait 3.2\nexpect-hidden " + REVIEW +
            "ReviewPart/YesButton\nwait 1.2\n");
    EXPECT_FALSE(review.IsOpened());
    EXPECT_TRUE(game.State().IsRated);
    EXPECT_EQ(game.State().PlayerState.Money, 0);
}

TEST(ServicesPanelsTest, ASponsorCardWatchedToTheEndPaysAndOneClosedEarlyPaysNothing) {
    PlayedGame game;
    AdsManager& ads = game.scene->Ads();
    auto& card = game.Panel<UI::UISponsorAdPanel>();
    const std::string close = "click Canvas/UIManager/Panels/SponsorAdPanel/Window/CloseButton\nwait 0.5\n";
    // The callbacks capture this by reference, so one counter covers the three requests.
    int rewards = 0;
    ASSERT_TRUE(ads.RewardedAdReady());
    ads.ShowRewarded([&] { ++rewards; });
    EXPECT_TRUE(card.IsOpened());
    EXPECT_FALSE(ads.RewardedAdReady()) << "one card at a time";
    // One second short of the 15 s the next card is given, so closing now must not pay.
    game.Do("wait 14\n" + close);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(card.IsOpened());
    EXPECT_TRUE(ads.RewardedAdReady()) << "closing early starts no cooldown";

    ads.ShowRewarded([&] { ++rewards; });
    game.Do("wait 15.1\nexpect-text Canvas/UIManager/Panels/SponsorAdPanel/Window/CloseButton/Text Collect "
            "reward\n" +
            close);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(ads.RewardedAdReady());
    // A refused request must not be kept for later either: the count is still 1 after the
    // cooldown.
    ads.ShowRewarded([&] { ++rewards; });
    EXPECT_FALSE(card.IsOpened()) << "nothing shows during the cooldown";
    game.Do("wait 90\n");
    EXPECT_TRUE(ads.RewardedAdReady());
    EXPECT_EQ(rewards, 1);
}

} // namespace
} // namespace Brannok
