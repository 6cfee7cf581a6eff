#include "sim/Simulator.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/ContentLoader.h"
#include "core/GameManagerHarness.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "sim/CasualStrategy.h"
#include "sim/PlayerActions.h"
#include "sim/PlayerRoutine.h"
#include "sim/Strategies.h"
#include "sim/Strategy.h"
#include "sim/UpgradeValues.h"

namespace Brannok {
namespace {

namespace fs = std::filesystem;

// The sponsor card's watch time the simulator is given.
constexpr float AD_SECONDS = 15;

SimulationReport Play(const GameContent& content, const std::string& strategy, double hours,
                      std::uint64_t seed) {
    const Engine::LogCapture quiet(Engine::LogLevel::Error);
    Engine::Log::SetEcho(false);
    const auto player = Strategies::Make(strategy);
    SimulationReport report = Simulator(content, AD_SECONDS).Run(*player, hours, seed);
    Engine::Log::SetEcho(true);
    return report;
}

// The shipped content with every block's experience doubled, loaded from a copy.
GameContent ContentWithDoubledBlockExperience() {
    // The edits go to a copy, which leaves the shipped files as they are for the other tests.
    Testing::TempDir dir;
    fs::copy(BRANNOK_CONTENT_DIR, dir.Path(), fs::copy_options::recursive);
    for (const auto& entry : fs::directory_iterator(dir.Path() / "Data" / "Blocks")) {
        nlohmann::json block;
        // The unnamed stream closes at the end of the statement, so the file is free when it is
        // rewritten below.
        std::ifstream(entry.path()) >> block;
        block["ExperienceCount"] = 2 * block["ExperienceCount"].get<int>();
        std::ofstream(entry.path()) << block.dump(2);
    }
    return ContentLoader::Load(Engine::Resources(dir.Path()));
}

TEST(Simulator, TheSameSeedGivesTheSameReport) {
    const GameContent& content = Testing::SharedContent();
    const SimulationReport first = Play(content, "casual", 0.25, 7);
    const SimulationReport again = Play(content, "casual", 0.25, 7);
    ASSERT_EQ(first.Rows().size(), 16u) << "one row a minute, from minute 0 to minute 15";
    EXPECT_EQ(first.Csv(), again.Csv());
    EXPECT_EQ(first.Milestones(), again.Milestones());
    // Without this check, a simulator that ignored its seed would pass the comparisons above.
    EXPECT_NE(Play(content, "casual", 0.25, 8).Csv(), first.Csv()) << "another seed plays another game";
}

// The pacing the content is tuned to, held so that a tuning change cannot break it unseen: the player who
// only taps levels up within about four minutes and opens the fourth cave within about half an hour, and
// the casual player's first three rebirth runs each come quicker than the one before.
TEST(Simulator, TheShippedContentKeepsItsPacingEnvelope) {
    const SimulationReport tapper = Play(Testing::SharedContent(), "tapper", 0.6, 1);
    EXPECT_GT(tapper.SecondsTo("first level-up"), 0);
    EXPECT_LE(tapper.SecondsTo("first level-up"), 4.5 * 60);
    EXPECT_GT(tapper.SecondsTo("cave 4 opened"), 0);
    EXPECT_LE(tapper.SecondsTo("cave 4 opened"), 33 * 60);
    const SimulationReport casual = Play(Testing::SharedContent(), "casual", 6, 1);
    const double first = casual.SecondsTo("first rebirth");
    const double second = casual.SecondsTo("rebirth 2");
    const double third = casual.SecondsTo("rebirth 3");
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    ASSERT_GT(third, 0) << "three rebirths within six hours";
    EXPECT_LT(second - first, first) << "the second run is quicker than the first";
    EXPECT_LT(third - second, second - first) << "the third run is quicker than the second";
}

// The casual player, but never raising a cave's level.
class CasualWithoutCaveLevels : public Strategy {
public:
    std::string Name() const override { return "casual without cave levels"; }
    double VisitLength(int) const override { return WHOLE_RUN; }
    float TapsPerSecond(int) const override { return 3.0f; }
    bool TakesBonusBoxes() const override { return true; }
    bool WatchesAdGifts() const override { return false; }
    bool HoldsWhenStronger() const override { return true; }
    void Decide(PlayerActions& actions, const UpgradeValues&) override {
        PlayerRoutine::Progress(actions, "pickaxe_speed_multiplier,eps_multiplier,drop_minerals_chance");
        if (--_secondsToTidy <= 0) {
            _secondsToTidy = CasualStrategy::TIDY_INTERVAL;
            PlayerRoutine::Tidy(actions, {});
        }
        using Kind = UpgradeValues::Kind;
        PlayerRoutine::BuyCheapest(
            actions, {Kind::Speed, Kind::Wealth, Kind::Experience, Kind::AutoClick, Kind::Storage});
    }

private:
    int _secondsToTidy = 0;
};

// A cave level costs the cave's own resources and raises what its blocks pay, so buying them never makes
// the player slower: averaged over a few games (one game's drops can tip either way), the buyer opens each
// cave no later than the player who leaves them.
TEST(Simulator, BuyingCaveLevelsNeverSlowsThePlayer) {
    const Engine::LogCapture quiet(Engine::LogLevel::Error);
    Engine::Log::SetEcho(false);
    const char* milestones[] = {"cave 4 opened", "cave 5 opened", "cave 6 opened"};
    double bought[3] = {};
    double saved[3] = {};
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        CasualStrategy buyer;
        CasualWithoutCaveLevels saver;
        const SimulationReport withLevels =
            Simulator(Testing::SharedContent(), AD_SECONDS).Run(buyer, 1.5, seed);
        const SimulationReport without =
            Simulator(Testing::SharedContent(), AD_SECONDS).Run(saver, 1.5, seed);
        for (int i = 0; i < 3; ++i) {
            ASSERT_GT(withLevels.SecondsTo(milestones[i]), 0) << milestones[i];
            ASSERT_GT(without.SecondsTo(milestones[i]), 0) << milestones[i];
            bought[i] += withLevels.SecondsTo(milestones[i]);
            saved[i] += without.SecondsTo(milestones[i]);
        }
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_LE(bought[i], saved[i]) << milestones[i];
    }
    Engine::Log::SetEcho(true);
}

TEST(Simulator, TheIdlersVisitsArePaidForTheTimeAway) {
    const SimulationReport report = Play(Testing::SharedContent(), "idler", 24.5, 1);
    const auto& rows = report.Rows();
    // The first visit ends after ten minutes; the second starts twelve hours in and lasts two.
    const ReportRow& afterFirst = rows[10];
    // A row's index is its minute: 719 is the last minute before the twelve-hour visit, and 722 is
    // that visit's end.
    const ReportRow& beforeSecond = rows[12 * 60 - 1];
    const ReportRow& afterSecond = rows[12 * 60 + 2];
    EXPECT_TRUE(afterFirst.playing);
    EXPECT_FALSE(beforeSecond.playing);
    EXPECT_EQ(beforeSecond.money, afterFirst.money) << "nothing changes while the game is closed";
    // Adds up the levels, since money alone would not show income that was spent at once. One
    // upgrade of any of the five kinds, or a level-up, raises the sum.
    const auto standing = [](const ReportRow& r) {
        return r.damageLevel + r.wealthLevel + r.experienceLevel + r.autoClickLevel + r.storageLevel +
               r.level;
    };
    EXPECT_GT(standing(afterSecond), standing(beforeSecond)) << "the offline income bought upgrades";
}

TEST(Simulator, DoublingBlockExperienceHalvesTheTimeToTheFirstLevelUp) {
    const GameContent doubled = ContentWithDoubledBlockExperience();
    double shipped = 0;
    double faster = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        shipped += Play(Testing::SharedContent(), "casual", 0.2, seed).SecondsTo("first level-up");
        faster += Play(doubled, "casual", 0.2, seed).SecondsTo("first level-up");
    }
    ASSERT_GT(faster, 0);
    // Not exactly half: the storage, the tasks, the first upgrades and the time the tutorials and the
    // screens take do not double with it.
    EXPECT_GT(faster / shipped, 0.45);
    EXPECT_LT(faster / shipped, 0.75);
}

} // namespace
} // namespace Brannok
