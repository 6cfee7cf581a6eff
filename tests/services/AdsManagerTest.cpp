/*
 * Checks that AdsManager gives a reward only to the last caller waiting, and only after a watched
 * ad. ManualAds holds the callback that the manager passes to Show until a test calls Finish, so
 * each test decides when the ad ends.
 */
#include "services/AdsManager.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/engine/Runtime.h"
#include "platform/sdk/RewardedAds.h"

namespace Brannok {
namespace {

// An ad source whose ads finish when the test says so.
struct ManualAds : Sdk::RewardedAds {
    bool ready = true;
    std::function<void()> watching;
    bool Ready() const override { return ready; }
    void Show(std::function<void()> onWatched) override { watching = std::move(onWatched); }
    void Finish() {
        // The callback is taken out before it runs, so a second Finish finds nothing, and a
        // callback that starts another ad keeps its new entry.
        auto done = std::move(watching);
        watching = nullptr;
        if (done) {
            done();
        }
    }
};

TEST(AdsManagerTest, OnlyTheLastCallbackRunsAndOnlyOnceForAWatchedAd) {
    Engine::Runtime runtime(true);
    ManualAds ads;
    auto& manager = runtime.Root().Add<AdsManager>(ads);
    int first = 0;
    int second = 0;
    manager.ShowRewarded([&] { ++first; });
    manager.ShowRewarded([&] { ++second; });
    ads.Finish();
    ads.Finish();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(AdsManagerTest, NoAdReadyShowsNothingAndGrantsNothing) {
    Engine::Runtime runtime(true);
    ManualAds ads;
    ads.ready = false;
    auto& manager = runtime.Root().Add<AdsManager>(ads);
    int rewards = 0;
    EXPECT_FALSE(manager.RewardedAdReady());
    manager.ShowRewarded([&] { ++rewards; });
    // An empty callback shows that the manager did not call Show.
    EXPECT_FALSE(static_cast<bool>(ads.watching));
    ads.ready = true;
    ads.Finish();
    EXPECT_EQ(rewards, 0);
}

} // namespace
} // namespace Brannok
