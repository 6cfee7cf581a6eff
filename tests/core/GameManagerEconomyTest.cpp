#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManagerHarness.h"
#include "economy/EconomySystem.h"
#include "economy/GeodeBreaking.h"
#include "economy/Recycling.h"

namespace Brannok::Testing {
namespace {

TEST(GameManagerEconomyTest, TheStoragePaysTheWholeRateEverySecondPlusTheCraftedObjects) {
    GameManagerHarness h;
    GameManager& manager = h.Start();
    PlayerState& player = manager.GameState().PlayerState;
    player.StorageState.ExperiencePerSecond = 0.9f;
    h.runtime.Advance(3.0);
    EXPECT_EQ(player.Experience, 0); // a rate below 1 pays nothing
    player.StorageState.ExperiencePerSecond = 2.7f;
    h.runtime.Advance(3.0);
    EXPECT_EQ(player.Experience, 6);
    player.CraftedItemsIds = {"CR001", "CR002", "UNKNOWN"}; // 1 + 2 exp/s in the content
    h.runtime.Advance(2.0);
    EXPECT_EQ(player.Experience, 6 + 2 * (2 + 3));
}

TEST(GameManagerEconomyTest, RecyclingAndGeodeTasksAdvanceAndCompleteOnce) {
    GameManagerHarness h;
    GameManager& manager = h.Start();
    PlayerState& player = manager.GameState().PlayerState;
    auto task = [](const std::string& id, const std::string& need, int target) {
        TaskState state;
        state.Id = id;
        state.NeedValue = need;
        state.TargetValue = target;
        return state;
    };
    player.Tasks = {task("T007", "", 5), task("T008", "R002", 5), task("T011", "", 2),
                    task("T012", "G002", 1), task("T001", "B001", 1)};
    EconomySystem economy(manager);
    player.ResourceItems = {{"R001", 10}};
    Recycling& recycling = economy.Recycling();
    recycling.LoadBatch("R001", 10);
    recycling.RecycleItem(6);
    player.Items = {{"G001", 2, ""}};
    economy.GeodeBreaking().LoadGeode("G001");
    economy.GeodeBreaking().BreakGeode();
    economy.GeodeBreaking().BreakGeode();
    EXPECT_EQ(player.Tasks[0].CurrentValue, 6);
    EXPECT_TRUE(player.Tasks[0].CompleteNotificated);
    EXPECT_EQ(player.Tasks[1].CurrentValue, 0); // another resource
    EXPECT_FALSE(player.Tasks[1].CompleteNotificated);
    EXPECT_EQ(player.Tasks[2].CurrentValue, 2);
    EXPECT_TRUE(player.Tasks[2].CompleteNotificated);
    EXPECT_EQ(player.Tasks[3].CurrentValue, 0); // another geode
    EXPECT_EQ(player.Tasks[4].CurrentValue, 0); // not an economy task
}

} // namespace
} // namespace Brannok::Testing
