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
#include "sim/Strategies.h"
#include "sim/Strategy.h"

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
    Testing::TempDir dir;
    fs::copy(BRANNOK_CONTENT_DIR, dir.Path(), fs::copy_options::recursive);
    for (const auto& entry : fs::directory_iterator(dir.Path() / "Data" / "Blocks")) {
        nlohmann::json block;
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
    EXPECT_NE(Play(content, "casual", 0.25, 8).Csv(), first.Csv()) << "another seed plays another game";
}

TEST(Simulator, EveryStrategyReachesItsFirstMilestonesOnTheShippedContent) {
    const struct {
        const char* strategy;
        double hours;
        double firstLevelUpBy; // seconds
        const char* later;     // a milestone further on
    } cases[] = {
        {"casual", 1.25, 5 * 60, "cave 5 opened"},
        {"optimiser", 1.25, 5 * 60, "cave 5 opened"},
        {"idler", 25, 10 * 60, "cave 3 opened"},
    };
    for (const auto& c : cases) {
        const SimulationReport report = Play(Testing::SharedContent(), c.strategy, c.hours, 1);
        const double firstLevelUp = report.SecondsTo("first level-up");
        EXPECT_GT(firstLevelUp, 0) << c.strategy;
        EXPECT_LE(firstLevelUp, c.firstLevelUpBy) << c.strategy;
        EXPECT_GT(report.SecondsTo(c.later), firstLevelUp) << c.strategy << " reaches " << c.later;
    }
}

TEST(Simulator, TheIdlersVisitsArePaidForTheTimeAway) {
    const SimulationReport report = Play(Testing::SharedContent(), "idler", 24.5, 1);
    const auto& rows = report.Rows();
    // The first visit ends after ten minutes; the second starts twelve hours in and lasts two.
    const ReportRow& afterFirst = rows[10];
    const ReportRow& beforeSecond = rows[12 * 60 - 1];
    const ReportRow& afterSecond = rows[12 * 60 + 2];
    EXPECT_TRUE(afterFirst.playing);
    EXPECT_FALSE(beforeSecond.playing);
    EXPECT_EQ(beforeSecond.money, afterFirst.money) << "nothing changes while the game is closed";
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
    // Not exactly half: the storage, the tasks and the first upgrades do not double with it.
    EXPECT_NEAR(faster / shipped, 0.5, 0.15);
}

} // namespace
} // namespace Brannok
