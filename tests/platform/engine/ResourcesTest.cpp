#include "platform/engine/Resources.h"

#include <array>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/ContentError.h"
#include "platform/engine/JsonReader.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        _root = fs::temp_directory_path() /
                ("brannok-resources-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(_root);
        fs::create_directories(_root / "Data/Things");
    }
    void TearDown() override { fs::remove_all(_root); }
    void Write(const std::string& file, const std::string& text) { std::ofstream(_root / file) << text; }

    fs::path _root;
};

TEST_F(ResourcesTest, LoadReadsAnAssetByPath) {
    Write("Tuning.json", R"({"Speed": 2})");
    const auto asset = Resources(_root).Load("Tuning");
    EXPECT_EQ(asset.name, "Tuning");
    EXPECT_EQ(asset.path, "Tuning.json");
    EXPECT_EQ(asset.json.at("Speed"), 2);
}

TEST_F(ResourcesTest, LoadAllSortsByFileNameAndSkipsOtherFiles) {
    Write("Data/Things/b.json", "{}");
    Write("Data/Things/a_2.json", "{}");
    Write("Data/Things/a_10.json", "{}");
    Write("Data/Things/notes.txt", "not content");
    const auto assets = Resources(_root).LoadAll("Data/Things");
    ASSERT_EQ(assets.size(), 3u);
    EXPECT_EQ(assets[0].name, "a_10");
    EXPECT_EQ(assets[1].name, "a_2");
    EXPECT_EQ(assets[2].path, "Data/Things/b.json");
}

TEST_F(ResourcesTest, UnreadableContentNamesTheFile) {
    Write("Data/Things/bad.json", "{\"x\": ");
    Write("Data/Things/worse.json", "[1,");
    try {
        (void)Resources(_root).LoadAll("Data/Things");
        FAIL();
    } catch (const ContentError& error) {
        ASSERT_EQ(error.Problems().size(), 2u);
        EXPECT_EQ(error.Problems()[0].file, "Data/Things/bad.json");
        EXPECT_EQ(error.Problems()[1].file, "Data/Things/worse.json");
    }
    EXPECT_THROW((void)Resources(_root).Load("Missing"), ContentError);
    EXPECT_THROW((void)Resources(_root).LoadAll("Data/Nothing"), ContentError);
}

TEST(JsonReader, ReportsEveryBadFieldWithItsPointer) {
    const auto json = nlohmann::json::parse(R"({"Name": "", "Count": 2.5, "Chance": 120, "Kind": "Odd",
        "Sub": {"a/b": true}, "List": [{"v": 1}, 7], "Extra": 1})");
    std::vector<ContentProblem> problems;
    JsonReader reader(json, "Data/X.json", "", problems);
    constexpr std::array<std::string_view, 2> kinds = {"Plain", "Fancy"};
    EXPECT_EQ(reader.String("Name"), "");
    EXPECT_EQ(reader.Int("Count"), 0);
    EXPECT_EQ(reader.Float("Chance", 0, 100), 0);
    EXPECT_EQ(reader.EnumIndex("Kind", kinds), 0);
    auto sub = reader.Object("Sub");
    EXPECT_EQ(sub.Int("a/b"), 0);
    auto list = reader.Array("List");
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Int("v", 1, 5), 1);
    EXPECT_EQ(reader.OptionalInt("Absent", 9), 9);
    (void)reader.Bool("Missing");
    reader.RejectUnknownKeys();

    std::vector<std::string> lines;
    for (const auto& problem : problems) {
        lines.push_back(problem.ToString());
    }
    const std::vector<std::string> expected = {
        "Data/X.json: /Name: expected a non-empty string",
        "Data/X.json: /Count: expected a whole number, found 2.5",
        "Data/X.json: /Chance: expected a number from 0 to 100, found 120",
        "Data/X.json: /Kind: expected one of Plain, Fancy, found \"Odd\"",
        "Data/X.json: /Sub/a~1b: expected a whole number, found true",
        "Data/X.json: /List/1: expected an object, found 7",
        "Data/X.json: /Missing: missing required field",
        "Data/X.json: /Extra: unknown field (misspelt?)",
    };
    EXPECT_EQ(lines, expected);
}

} // namespace
} // namespace Engine
