/*
 * Builds small content folders on disk and feeds them to Resources, then drives JsonReader on its
 * own with JSON parsed in memory. Both gather faults as ContentProblem entries, each with a file,
 * a JSON pointer and an expectation, in a vector that the caller owns. That lets one pass report
 * several faults while the good files and fields still come through. Load, which reads a single
 * asset, is given no such list and throws ContentError instead.
 */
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
        // Removes what an interrupted run may have left, since LoadAll would pick up stale files.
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
    std::vector<ContentProblem> problems;
    const auto assets = Resources(_root).LoadAll("Data/Things", problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(assets.size(), 3u);
    // Names compare as text, not as numbers: a_10 comes before a_2 because '1' sorts before '2'.
    EXPECT_EQ(assets[0].name, "a_10");
    EXPECT_EQ(assets[1].name, "a_2");
    EXPECT_EQ(assets[2].path, "Data/Things/b.json");
}

TEST_F(ResourcesTest, EachUnparsableFileIsReportedOnceAtItsFieldAndTheRestLoad) {
    // Rows are named a to f so that the sorted load order matches the table order. 1e400 is valid
    // JSON but beyond the largest double, about 1.8e308. The pointer names the value being read
    // when parsing stopped: in [1, that is the absent element 1, and after a complete document it
    // is empty. A slash inside a key is written ~1, so a/b becomes a~1b.
    const struct {
        const char* name;
        const char* text;
        const char* pointer;
        const char* expectation;
    } cases[] = {
        {"a", R"({"Health": 1e400})", "/Health", "expected a number a double can hold, found 1e400"},
        {"b", R"({"List": [1, {"v": 2}, -1e999]})", "/List/2", "expected a number a double can hold"},
        {"c", R"({"Sub": {"a/b": tru}})", "/Sub/a~1b", "expected valid JSON (parse error at line 1"},
        {"d", R"({"x": )", "/x", "expected valid JSON (parse error"},
        {"e", "[1,", "/1", "expected valid JSON (parse error"},
        {"f", R"({"a": 1} trailing)", "", "expected valid JSON (parse error"},
    };
    for (const auto& c : cases) {
        Write(std::string("Data/Things/") + c.name + ".json", c.text);
    }
    Write("Data/Things/good.json", R"({"Speed": 2})");
    std::vector<ContentProblem> problems;
    const auto assets = Resources(_root).LoadAll("Data/Things", problems);
    ASSERT_EQ(assets.size(), 1u);
    EXPECT_EQ(assets[0].name, "good");
    ASSERT_EQ(problems.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(problems[i].file, std::string("Data/Things/") + cases[i].name + ".json");
        EXPECT_EQ(problems[i].pointer, cases[i].pointer) << cases[i].text;
        // rfind from position 0 tests for a prefix, as the parser's own wording may follow the
        // expected text.
        EXPECT_EQ(problems[i].expectation.rfind(cases[i].expectation, 0), 0u) << problems[i].expectation;
    }
    EXPECT_THROW((void)Resources(_root).Load("Missing"), ContentError);
    // Cleared because the six earlier entries would otherwise be counted below.
    problems.clear();
    EXPECT_TRUE(Resources(_root).LoadAll("Data/Nothing", problems).empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].ToString(), "Data/Nothing: /: expected a folder of content files");
}

TEST(JsonReader, ReportsEveryBadFieldWithItsPointer) {
    const auto json = nlohmann::json::parse(R"({"Name": "", "Count": 2.5, "Chance": 120, "Kind": "Odd",
        "Sub": {"a/b": true}, "List": [{"v": 1}, 7], "Tags": ["a", 3], "Extra": 1})");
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
    // Element 1 is the number 7; it is reported although only element 0 is read, and it still
    // counts in the size.
    EXPECT_EQ(list[0].Int("v", 1, 5), 1);
    EXPECT_EQ(reader.StringArray("Tags"), std::vector<std::string>{"a"});
    EXPECT_EQ(reader.OptionalInt("Absent", 9), 9);
    (void)reader.Bool("Missing");
    // Comes last because a key counts as known once it has been asked for; Extra never was.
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
        "Data/X.json: /Tags/1: expected a string, found 3",
        "Data/X.json: /Missing: missing required field",
        "Data/X.json: /Extra: unknown field (misspelt?)",
    };
    // The order matters too: problems appear in the order the fields were read above.
    EXPECT_EQ(lines, expected);
}

} // namespace
} // namespace Engine
