/*
 * Exercises the preferences store through real files: values are written by one Prefs object and
 * read back by another, so the checks see what reached the disk. The fixture gives each test its
 * own path, whose folders do not exist yet. Besides the plain round trip, the tests cover numbers
 * that do not fit the requested type, a file that is not JSON and a save that fails halfway.
 */
#include "platform/engine/Prefs.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/secure/FileSizeLimit.h"

using Engine::Prefs;

namespace {

// A preferences file inside a fresh directory per test.
class PrefsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests apart when several run at the same time.
        dir = std::filesystem::temp_directory_path() /
              ("brannok-prefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        // Neither dir nor sub is created here, so a test that saves without preparing them also
        // checks that Save() makes the missing folders.
        file = dir / "sub" / "prefs.json";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path dir;
    std::filesystem::path file;
};

} // namespace

TEST_F(PrefsFixture, ValuesSurviveReopeningWithTheirTypes) {
    {
        Prefs prefs(file);
        EXPECT_FALSE(prefs.HasKey("language"));
        prefs.SetString("language", "de");
        prefs.SetInt("quality", 2);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    // The first object is gone by now, so these values can only come from the file.
    Prefs prefs(file);
    EXPECT_EQ(prefs.GetString("language"), "de");
    EXPECT_EQ(prefs.GetInt("quality"), 2);
    // Compared exactly: 0.1f must come back as the same float after its trip through JSON text.
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
    EXPECT_FALSE(prefs.HasKey("gone"));
    // A key that holds another type gives the fallback and is not converted.
    EXPECT_EQ(prefs.GetInt("language", -1), -1);
    EXPECT_EQ(prefs.GetString("quality", "none"), "none");
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file))["language"], "de");
}

TEST_F(PrefsFixture, NumbersBeyondTheirTypeReadAsTheFallback) {
    std::filesystem::create_directories(file.parent_path());
    // An int ends at 2147483647 and -2147483648, so "unsigned" and "negative" each miss by one
    // while "lowest" just fits. A float ends near 3.4e38, which -3.5e38 exceeds.
    std::ofstream(file) << R"({"big": 4294967296, "negative": -2147483649, "unsigned": 2147483648,
                               "huge": 1e300, "lowest": -2147483648, "float": -3.5e38})";
    const Prefs prefs(file);
    EXPECT_EQ(prefs.GetInt("big", 7), 7);
    EXPECT_EQ(prefs.GetInt("negative", 7), 7);
    EXPECT_EQ(prefs.GetInt("unsigned", 7), 7);
    EXPECT_EQ(prefs.GetInt("lowest", 7), -2147483648);
    EXPECT_EQ(prefs.GetFloat("huge", 0.5f), 0.5f);
    EXPECT_EQ(prefs.GetFloat("float", 0.5f), 0.5f);
    // The same entry that is too big for an int is 2 to the power 32, which a float holds exactly.
    EXPECT_EQ(prefs.GetFloat("big", 0.5f), 4294967296.0f);
}

TEST_F(PrefsFixture, UnreadableFileIsLoggedKeptAndBackedUpOnSave) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "{not json";
    // The capture must exist before Prefs does, because the file is read and the failure logged
    // during construction.
    Engine::LogCapture log;
    Prefs prefs(file);
    EXPECT_TRUE(prefs.LoadFailed());
    EXPECT_TRUE(log.ContainsFragment(file.string()));
    EXPECT_EQ(ReadFile(file), "{not json");

    prefs.SetString("language", "en");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(ReadFile(file.string() + ".corrupt"), "{not json");
    EXPECT_EQ(Prefs(file).GetString("language"), "en");
}

TEST_F(PrefsFixture, FailedWriteKeepsTheOldFile) {
    Prefs prefs(file);
    prefs.SetString("language", "en");
    ASSERT_TRUE(prefs.Save());
    Engine::LogCapture log;
    // A value of 1000 characters cannot fit under the 100-byte limit set below, so the write has
    // to fail.
    prefs.SetString("language", std::string(1000, 'f'));
    {
        const Brannok::Testing::FileSizeLimit full(100); // a full disk
        EXPECT_FALSE(prefs.Save());
    }
    EXPECT_TRUE(log.ContainsFragment("save failed"));
    EXPECT_EQ(Prefs(file).GetString("language"), "en");
}
