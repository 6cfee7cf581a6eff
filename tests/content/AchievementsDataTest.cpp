/*
 * Checks the rules for the achievements asset in two ways: small JSON documents with one broken
 * row each go through the reader and must give a problem naming the field, and the real content is
 * checked for its size and for an English term for each rung. Problems turns the reader's findings
 * into text lines, which the table of cases compares with the expected wording.
 */
#include "content/AchievementsData.h"

#include <fstream>

#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "core/GameManagerHarness.h"
#include "platform/engine/JsonReader.h"

namespace Brannok {
namespace {

// The problems reading the achievements asset finds, as "file: pointer: expectation" lines.
std::vector<std::string> Problems(const nlohmann::json& json) {
    std::vector<Engine::ContentProblem> problems;
    const Engine::ContentAsset asset{"Achievements", "Achievements.json", json};
    Engine::JsonReader reader(asset, problems);
    // C005 is the only cave this reader is told about, so a rung that names C099 is rejected
    // without loading real caves.
    AchievementsData::Read(reader, [](std::string_view cave) { return cave == "C005"; });
    std::vector<std::string> lines;
    for (const auto& problem : problems) {
        lines.push_back(problem.ToString());
    }
    return lines;
}

nlohmann::json Rung(const char* id, const char* counter, int threshold) {
    return {{"Id", id}, {"Counter", counter}, {"Threshold", threshold}};
}

TEST(AchievementsData, EveryBrokenRungIsNamedWithItsField) {
    const nlohmann::json boards = {{"CaveLevel", "a"}, {"RebirthCount", "b"}};
    // Thresholds must rise within one counter: 10 after 50 on ClickCount fails at the second row.
    // The CaveUnlocked row is written out by hand because it carries a Cave where Rung would put a
    // Threshold.
    const struct {
        nlohmann::json rows;
        const char* expected;
    } cases[] = {
        {{Rung("x", "Taps", 5)}, "Achievements.json: /Achievements/0/Counter: expected one of"},
        {{Rung("x", "ClickCount", 5), Rung("x", "ClickCount", 9)},
         "Achievements.json: /Achievements/1/Id: expected a unique id"},
        {{Rung("x", "ClickCount", 50), Rung("y", "ClickCount", 10)},
         "Achievements.json: /Achievements/1/Threshold: expected more than the previous rung of ClickCount "
         "(50)"},
        {{Rung("x", "ClickCount", 0)},
         "Achievements.json: /Achievements/0/Threshold: expected a whole number of at least 1"},
        {{{{"Id", "c"}, {"Counter", "CaveUnlocked"}, {"Cave", "C099"}}},
         "Achievements.json: /Achievements/0/Cave: expected the id of a cave"},
    };
    for (const auto& c : cases) {
        const auto lines = Problems({{"Leaderboards", boards}, {"Achievements", c.rows}});
        // Asserted, since front() on an empty list is undefined.
        ASSERT_FALSE(lines.empty()) << c.expected;
        // Only the first problem is compared, so a case may cause further ones.
        EXPECT_NE(lines.front().find(c.expected), std::string::npos) << lines.front();
    }
    // The rung itself is valid here; the document fails for want of the Leaderboards object.
    EXPECT_FALSE(Problems({{"Achievements", {Rung("x", "ClickCount", 5)}}}).empty())
        << "leaderboards are required";
}

TEST(AchievementsData, TheContentHasTheNinetyOneRungsEachWithAName) {
    const GameContent& content = Testing::SharedContent();
    // The two sizes are fixed numbers, so adding or removing a rung in the content means changing
    // them here.
    EXPECT_EQ(content.Achievements().Achievements.size(), 91u);
    EXPECT_EQ(content.Achievements().Ladder(AchievementCounter::BlockDestroyed).size(), 7u);
    std::ifstream in(std::string(BRANNOK_CONTENT_DIR) + "/Localization/English.json");
    // The terms are read from the raw JSON file, apart from the loaded content, so a rung without
    // a name shows up by its id.
    const auto terms = nlohmann::json::parse(in).at("terms");
    for (const AchievementData& rung : content.Achievements().Achievements) {
        EXPECT_TRUE(terms.contains("Achievements/" + rung.Id)) << rung.Id;
    }
    EXPECT_TRUE(terms.contains("Leaderboards/" + content.Achievements().CaveLevelLeaderboard));
    EXPECT_TRUE(terms.contains("Leaderboards/" + content.Achievements().RebirthCountLeaderboard));
}

} // namespace
} // namespace Brannok
