/*
 * Runs the whole cave screen on a new game and checks its booster notifications, counters, quick
 * slots, gift button, shakes and level sweep. The fixture fills the player's state first, then
 * registers the screen and initialises the harness. Tests change the game through its manager or
 * write the state directly; after a direct write they raise the matching event or make an empty
 * change so that the screen catches up. Timed behaviour is driven by advancing the harness
 * runtime, and requests from the screen to the game are recorded by the test cave actions.
 */
#include "ui/cave/UICaveScreen.h"

#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "core/BoosterState.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "services/ServerTimeManager.h"
#include "ui/UITestHarness.h"
#include "ui/cave/CaveScreenSetup.h"
#include "ui/cave/UIBlockTapArea.h"
#include "ui/cave/UIBoosterNotification.h"
#include "ui/cave/UICavePresentation.h"
#include "ui/cave/UIExperienceTab.h"
#include "ui/cave/UIEye.h"
#include "ui/cave/UIMoneyTab.h"
#include "ui/cave/UINextLevelAnimation.h"
#include "ui/cave/UIQuickSlotsTab.h"
#include "ui/cave/UIQuickTabSlot.h"
#include "ui/caves/TestCaveActions.h"

namespace Brannok {
namespace {

using UI::UIBoosterNotification;

TEST(UIBoosterNotificationTime, ReadsMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut, not rounded: 250.5 s is 4 minutes and 10 s, and 0.4 s is already "00:00".
    // Minutes are not carried into hours, so 6000 s reads "100:00".
    for (const Case& c : {Case{250.5f, "04:10"}, Case{59, "00:59"}, Case{247, "04:07"}, Case{0.4f, "00:00"},
                          Case{6000, "100:00"}}) {
        EXPECT_EQ(UIBoosterNotification::FormatTime(c.seconds), c.text) << c.seconds;
    }
}

// The cave screen with its tabs and panels registered the way the game does, on a new game.
class UICaveScreenTest : public ::testing::Test {
protected:
    UICaveScreenTest() : actions(*harness.game.manager) {
        // A saved game from before there were three quick slots, holding one booster in the first.
        player().QuickSlots = {"I007"};
        // The slot names an item by id alone, so the stack has to be in the inventory too. Both
        // are set before the screen is registered, so it starts from this state.
        manager().AddItem("I007", 1, "");
        screen = &UI::CaveScreenSetup::Register(*harness.ui, actions);
        harness.Init();
    }

    GameManager& manager() const { return *harness.game.manager; }
    PlayerState& player() const { return manager().GameState().PlayerState; }
    int Now() const { return harness.game.time->ServerTime(); }
    // Adds a booster whose start lies the given number of seconds in the past. Pushing to the list
    // tells nobody, so the event is raised by hand to make the screen set its notifications.
    void AddBooster(const char* id, int startedAgo) {
        BoosterState state;
        state.Id = id;
        state.ActiveTimestamp = Now() - startedAgo;
        player().BoosterStates.push_back(state);
        manager().onActiveBoostersChanged.Raise();
    }
    // The screen's list can hold notifications that are switched off, so its size is not the
    // number on show.
    int ShownNotifications() const {
        int shown = 0;
        for (const UIBoosterNotification* n : screen->BoosterNotifications()) {
            shown += n->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    Testing::UITestHarness harness;
    Testing::TestCaveActions actions;
    UI::UICaveScreen* screen = nullptr;
};

TEST_F(UICaveScreenTest, ExpiredBoosterEndsAsSoonAsItsNotificationIsSet) {
    ASSERT_TRUE(screen->ActiveInHierarchy());
    // I007 runs 600 s.
    AddBooster("I007", 601);
    // No time has been advanced: the booster is removed while the change event from AddBooster is
    // still being raised, and the removal raises that same event again. The screen has to cope
    // with this nesting.
    EXPECT_EQ(actions.removedBoosters, std::vector<std::string>{"I007"});
    EXPECT_TRUE(player().BoosterStates.empty());
    EXPECT_EQ(ShownNotifications(), 0);
}

TEST_F(UICaveScreenTest, RunningBoosterCountsDownAndEndsOnTime) {
    AddBooster("I007", 580);
    ASSERT_EQ(ShownNotifications(), 1);
    UIBoosterNotification& notification = *screen->BoosterNotifications()[0];
    EXPECT_EQ(notification.MultiplierText().GetText(), "\u00d72");
    // 580 s had passed at the start, so 589.5 s have passed now. The 10.5 s left are shown as
    // "00:10", and the fade is filled by the part already used, about 0.98.
    harness.game.runtime.Advance(9.5);
    EXPECT_EQ(notification.TimerText().GetText(), "00:10");
    EXPECT_NEAR(notification.Fade().FillAmount(), 589.5f / 600.0f, 0.002f);
    EXPECT_TRUE(actions.removedBoosters.empty());
    // This makes 20.5 s since the booster was added, just past the 20 s it had left.
    harness.game.runtime.Advance(11.0);
    EXPECT_EQ(actions.removedBoosters, std::vector<std::string>{"I007"});
    EXPECT_EQ(ShownNotifications(), 0);
}

// Ending an expired booster shortens the list while the screen is still setting notifications from
// it. A booster that follows must be neither skipped nor shown twice, so the expired one is tried
// before and after the running one.
TEST_F(UICaveScreenTest, AnExpiredBoosterBeforeARunningOneLeavesOneNotificationPerRunningBooster) {
    const struct {
        std::vector<std::pair<const char*, int>> boosters; // id, seconds since it started
        int notifications;
    } cases[] = {
        {{{"I007", 601}, {"I006", 10}}, 1},
        {{{"I007", 601}, {"I006", 700}, {"I008", 10}}, 2}, // the combo shows money and experience
        {{{"I006", 10}, {"I007", 601}}, 1},
    };
    // The boosters are all in place before the single raise, so the screen meets the expired and
    // the running ones in the same pass. AddBooster would raise once for each and miss that case.
    for (const auto& c : cases) {
        player().BoosterStates.clear();
        for (const auto& [id, startedAgo] : c.boosters) {
            BoosterState state;
            state.Id = id;
            state.ActiveTimestamp = Now() - startedAgo;
            player().BoosterStates.push_back(state);
        }
        manager().onActiveBoostersChanged.Raise();
        EXPECT_EQ(ShownNotifications(), c.notifications) << c.boosters.size() << " boosters";
    }
}

TEST_F(UICaveScreenTest, ShakesInARowLeaveTheScreenAndTheBlocksAtRest) {
    UI::UICavePresentation presentation(*harness.ui, *screen);
    manager().GameState().VibrationIsOn = true;
    const Engine::Vec2 screenRest = screen->AnchoredPosition;
    const Engine::Vec2 blocksRest = screen->BlocksParent().AnchoredPosition;
    // Dynamite through ten blocks: ten shakes a frame apart, each over the one before.
    bool shook = false;
    // Each shake starts while the last one still has the screen off its place. A shake that took
    // the current position as its rest would leave the screen a little further away each time.
    for (int i = 0; i < 10; ++i) {
        presentation.Vibrate(40);
        presentation.PlayEffect(PoolName::ImpulseVFX);
        harness.game.runtime.AdvanceFrames(1);
        shook = shook || screen->AnchoredPosition != screenRest;
    }
    // Without this check the comparisons below would also pass if nothing had moved at all.
    EXPECT_TRUE(shook);
    harness.game.runtime.Advance(1);
    EXPECT_EQ(screen->AnchoredPosition, screenRest);
    EXPECT_EQ(screen->BlocksParent().AnchoredPosition, blocksRest);
}

TEST_F(UICaveScreenTest, ComboBoosterShowsMoneyAndExperience) {
    AddBooster("I008", 0);
    ASSERT_EQ(ShownNotifications(), 2);
    EXPECT_TRUE(screen->BoosterNotifications()[0]->FindDeep("MoneyIcon")->ActiveSelf());
    EXPECT_TRUE(screen->BoosterNotifications()[1]->FindDeep("ExperienceIcon")->ActiveSelf());
}

TEST_F(UICaveScreenTest, UpCaveButtonAppearsOnceAtTheRequirement) {
    const int need = actions.GetExperienceCountToNextLevel();
    EXPECT_FALSE(screen->UpCaveButton().ActiveSelf());
    // Drops the sounds of the setup, so the count at the end covers this test alone.
    harness.sounds.clear();
    manager().AddExperience(need - 1);
    EXPECT_FALSE(screen->UpCaveButton().ActiveSelf());
    manager().AddExperience(1);
    EXPECT_TRUE(screen->UpCaveButton().ActiveSelf());
    // Experience beyond the requirement must not announce the button a second time.
    manager().AddExperience(1);
    const std::string levelUp = manager().SoundData().LevelUp;
    EXPECT_EQ(std::count(harness.sounds.begin(), harness.sounds.end(), levelUp), 1);
}

TEST_F(UICaveScreenTest, CountersFollowTheGame) {
    auto* money = dynamic_cast<UI::UIMoneyTab*>(harness.ui->MoneyTab());
    auto* experience = dynamic_cast<UI::UIExperienceTab*>(harness.ui->ExperienceTab());
    ASSERT_NE(money, nullptr);
    ASSERT_NE(experience, nullptr);
    manager().AddMoney(1500);
    EXPECT_EQ(money->CountText().GetText(), "1.5K");
    // The integer half is used for both the amount added and the expected values, so an odd
    // requirement works as well.
    const int need = actions.GetExperienceCountToNextLevel();
    manager().AddExperience(need / 2);
    EXPECT_NEAR(experience->FillImg().FillAmount(), static_cast<float>(need / 2) / need, 1e-4);
    EXPECT_EQ(experience->CountText().GetText(), std::to_string(need / 2) + "/" + std::to_string(need));
    // Level 14 is where the first tuning's requirement wrapped to "0/-2147483648"; the last cave shows
    // the largest requirement of all.
    manager().AddExperience(-(need / 2));
    player().CaveLevel = 14;
    // Writing the cave level directly tells nobody. Adding zero experience changes no amount but
    // makes the tab show the new requirement.
    manager().AddExperience(0);
    EXPECT_EQ(experience->CountText().GetText(), "0/80.47M");
    // Cave levels count from one, so the number of caves is the level of the last cave.
    player().CaveLevel = static_cast<int>(manager().Caves().size());
    manager().AddExperience(0);
    EXPECT_EQ(experience->CountText().GetText(), "0/1.26B");
}

TEST_F(UICaveScreenTest, GiftButtonWaitsForASecondCave) {
    screen->_timeToShowGift = 5;
    // Six seconds are past the five-second wait, so the button stays hidden because of CanShowGift
    // and not because it is too early.
    harness.game.runtime.Advance(6.0);
    EXPECT_FALSE(screen->GiftButton().ActiveSelf());
    screen->CanShowGift = true;
    harness.game.runtime.Advance(6.0);
    EXPECT_TRUE(screen->GiftButton().ActiveSelf());
    screen->OnTakeGift();
    EXPECT_FALSE(screen->GiftButton().ActiveSelf());
    EXPECT_FALSE(screen->HaveGift());
}

TEST_F(UICaveScreenTest, QuickSlotsArePaddedAndShowTheirStacks) {
    // The saved list had one entry; the missing slots are added as empty strings, behind the one
    // that was there.
    ASSERT_EQ(player().QuickSlots, (std::vector<std::string>{"I007", "", ""}));
    const auto& slots = screen->QuickSlotsTab().Slots();
    EXPECT_EQ(slots[0]->Count().GetText(), "1");
    EXPECT_FALSE(slots[0]->Plus().ActiveSelf());
    EXPECT_TRUE(slots[1]->Plus().ActiveSelf());
    EXPECT_FALSE(slots[1]->Icon().ActiveSelf());
    EXPECT_FALSE(screen->QuickSlotsTab().IsOpen());
}

TEST_F(UICaveScreenTest, UsingTheLastItemEmptiesTheSlot) {
    UI::UIQuickTabSlot& slot = *screen->QuickSlotsTab().Slots()[0];
    // The stack holds one I007, so a single use takes it to zero and the slot must give up its id
    // as well.
    slot.OnClick();
    EXPECT_EQ(player().BoosterStates.size(), 1u); // the booster started
    EXPECT_TRUE(slot.Plus().ActiveSelf());
    EXPECT_FALSE(slot.DeleteButton().ActiveSelf());
    EXPECT_EQ(player().QuickSlots[0], "");
}

TEST_F(UICaveScreenTest, AnItemHeldByAnotherSlotIsNotTakenTwice) {
    UI::UIQuickTabSlot& second = *screen->QuickSlotsTab().Slots()[1];
    // The only stack is already in the first slot, so the second one has to refuse it and stay
    // empty.
    second.OnTakeItem(player().Items.front());
    EXPECT_EQ(player().QuickSlots[1], "");
    EXPECT_TRUE(second.Plus().ActiveSelf());
    // Emptying the slot leaves the stack in the inventory, which is why the same item can be
    // offered again with its count still 1.
    screen->QuickSlotsTab().Slots()[0]->DeleteItem();
    second.OnTakeItem(player().Items.front());
    EXPECT_EQ(player().QuickSlots, (std::vector<std::string>{"", "I007", ""}));
    EXPECT_EQ(second.Count().GetText(), "1");
}

TEST_F(UICaveScreenTest, NextLevelSweepComesRestsAndLeaves) {
    UI::UINextLevelAnimation& sweep = screen->NextLevelAnimation();
    EXPECT_FALSE(sweep.ActiveSelf());
    sweep.Play();
    // The sweep is checked at 0.6 s, when it rests in place, at 1.2 s, when it is still on show,
    // and at 1.5 s, when it has gone.
    harness.game.runtime.Advance(0.6);
    EXPECT_EQ(sweep.Fade().AnchoredPosition, (Engine::Vec2{0, 120}));
    harness.game.runtime.Advance(0.6);
    EXPECT_TRUE(sweep.ActiveSelf());
    harness.game.runtime.Advance(0.3);
    EXPECT_FALSE(sweep.ActiveSelf());
}

TEST_F(UICaveScreenTest, EyeHidesTheHud) {
    Engine::Node& hud = *screen->Find("Hud");
    screen->Eye().Switch();
    EXPECT_FALSE(hud.ActiveSelf());
    // The block is not hidden along with the HUD, so the player can still see it with the eye
    // closed.
    EXPECT_TRUE(screen->BlockImage().ActiveInHierarchy());
    screen->Eye().SetState(true);
    EXPECT_TRUE(hud.ActiveSelf());
}

} // namespace
} // namespace Brannok
