/*
 * Exercises BackendManager on the embedded store, which keeps each document as a JSON file in a
 * temporary directory. Results are there when a call returns, so the tests look at callbacks, log
 * lines and files at once and never advance the runtime. Between them they cover the user record,
 * the published version, and the reports and events that leave only while statistics are on. The
 * last test checks the store alone.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/GameManagerHarness.h"
#include "platform/engine/Log.h"
#include "platform/sdk/JsonLinesFile.h"

namespace Brannok {
namespace {

TEST(BackendManagerTest, ReadsAndWritesTheUserRecordWithItsLogLines) {
    Testing::TempDir dir;
    Sdk::LocalCloudStore store(dir.Path());
    // Declared after the store, so the runtime and the backend it owns are destroyed first and the
    // store outlives its user.
    Engine::Runtime runtime(true);
    auto& backend = runtime.Root().Add<BackendManager>(store, "abc");
    Engine::LogCapture capture;
    backend.Init();
    EXPECT_TRUE(backend.IsInitialized() && backend.RemoteConfigLoaded());
    bool signedIn = false;
    backend.SignIn([&](bool ok) { signedIn = ok; });
    EXPECT_TRUE(signedIn && backend.IsAuthenticated());
    int callbacks = 0;
    backend.OpenSavedGame([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    // A first start has no record yet: the callback still runs, the data stays empty and no
    // completion line is logged.
    EXPECT_FALSE(backend.Data().has_value());
    EXPECT_FALSE(capture.Contains("OpenSavedGame Completed (Backend)"));

    backend.SaveGame(R"({"VibrationIsOn":true})");
    EXPECT_TRUE(capture.Contains("Save Game CLOUD (Backend)"));
    EXPECT_TRUE(capture.Contains("Save Game CLOUD (Backend) Completed"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "Users" / "abc.json"));
    backend.OpenSavedGame([&] { ++callbacks; });
    // The text must come back exactly as it was saved, not merely as equal JSON.
    EXPECT_EQ(backend.Data(), std::optional<std::string>(R"({"VibrationIsOn":true})"));
    EXPECT_TRUE(capture.Contains("OpenSavedGame Completed (Backend)"));
    EXPECT_TRUE(capture.Contains("Backend SignIn Anonymous"));
    EXPECT_TRUE(capture.Contains("User signed in successfully: Local player (abc)"));
}

TEST(BackendManagerTest, FailuresAreLoggedAndCallbacksStillRun) {
    Testing::TempDir dir;
    Sdk::LocalCloudStore store(dir.Path());
    Engine::Runtime runtime(true);
    // This id would lead out of the store's directory, so the store refuses the path. That gives a
    // failing read and a failing write without having to break the disk.
    auto& backend = runtime.Root().Add<BackendManager>(store, "../escape");
    Engine::LogCapture capture;
    int callbacks = 0;
    backend.OpenSavedGame([&] { ++callbacks; });
    backend.SaveGame("{}");
    backend.LoadAppVersion([&] { ++callbacks; });
    // One call from the refused record and one from the version, which was never stored. A caller
    // waiting for either would hang if a failure skipped its callback.
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(capture.Contains("OpenSavedGame Failed (Backend)"));
    EXPECT_TRUE(capture.ContainsFragment("Save Game CLOUD (Backend) Failed: invalid path"));
    EXPECT_EQ(backend.AppVersion(), "");
}

TEST(BackendManagerTest, ReadsThePublishedVersion) {
    Testing::TempDir dir;
    Sdk::LocalCloudStore store(dir.Path());
    // The document is a bare JSON string, quotes included; AppVersion must return it without them.
    ASSERT_TRUE(store.Write("Settings/AppVersion", "\"1.4.2\"", "").ok);
    Engine::Runtime runtime(true);
    auto& backend = runtime.Root().Add<BackendManager>(store, "abc");
    backend.LoadAppVersion([] {});
    EXPECT_EQ(backend.AppVersion(), "1.4.2");
}

// The documents of a collection of the embedded store.
std::vector<nlohmann::json> Documents(const std::filesystem::path& folder) {
    std::vector<nlohmann::json> documents;
    std::error_code code;
    // The error code keeps a missing folder from throwing: the iterator is then already at its end
    // and the list is empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
        std::ifstream in(entry.path());
        documents.push_back(nlohmann::json::parse(in));
    }
    return documents;
}

TEST(BackendManagerTest, ReportsAreKeptOnceInAnOwnerOnlyFileAndLeaveOnlyWhileStatisticsAreOn) {
    Testing::TempDir dir;
    Sdk::LocalCloudStore store(dir.Path() / "cloud");
    Engine::Runtime runtime(true);
    bool statistics = true;
    BackendManager::Options options;
    options.reportFile =
        std::make_shared<const Sdk::JsonLinesFile>(dir.Path() / "crash_reports.jsonl", 1 << 20);
    options.sendsReports = true;
    // Captured by reference, so changing the variable later switches the same backend on or off.
    options.statisticsOn = [&statistics] { return statistics; };
    options.now = [] { return std::int64_t{1700000000}; };
    auto& backend = runtime.Root().Add<BackendManager>(store, "abc", std::move(options));
    Engine::LogCapture capture;
    backend.Report("UICaveScreen", "2", "GameManager null: False : boom");
    backend.Report("UICaveScreen", "2", "GameManager null: False : boom"); // the same failure again
    EXPECT_EQ(capture.Count("Non-fatal error report: UICaveScreen : 2 : GameManager null: False : boom"), 1);
    EXPECT_EQ(Documents(dir.Path() / "cloud" / "Reports").size(), 1u);

    statistics = false;
    // With statistics off this report still goes to the local file, where it is the second of the
    // two lines counted below; only the upload is held back.
    backend.Report("UIManager", "GetTaskName", "no block B999");
    backend.LogEvent("Reach_5_mine", 1700000000);
    EXPECT_EQ(Documents(dir.Path() / "cloud" / "Reports").size(), 1u) << "nothing leaves with statistics off";
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "cloud" / "Events"));
    statistics = true;
    backend.LogEvent("Reach_5_mine", 1700000000);
    const std::vector<nlohmann::json> events = Documents(dir.Path() / "cloud" / "Events");
    // One event, although two were logged: the one raised while statistics were off is dropped and
    // not sent later.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], nlohmann::json::parse(R"({"name":"Reach_5_mine","time":1700000000})"));

    std::ifstream file(dir.Path() / "crash_reports.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(lines.size(), 2u) << "the local file keeps every distinct report, statistics or not";
    EXPECT_EQ(lines[0]["screen"], "UICaveScreen");
    EXPECT_EQ(lines[0]["step"], "2");
    EXPECT_EQ(lines[0]["time"], 1700000000);
    EXPECT_EQ(lines[1]["what"], "no block B999");
    EXPECT_EQ(std::filesystem::status(dir.Path() / "crash_reports.jsonl").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(LocalCloudStoreTest, RefusesUnsafePathsAndInvalidJson) {
    Testing::TempDir dir;
    Sdk::LocalCloudStore store(dir.Path());
    // An empty path or id, a leading slash, dot steps and a backslash are refused alike for
    // reading and writing.
    for (const char* path : {"", "Users/", "/Users/a", "Users/../x", "Users/./x", "a\\b"}) {
        EXPECT_FALSE(store.Write(path, "{}", "").ok) << path;
        EXPECT_FALSE(store.Read(path).ok) << path;
    }
    // The path is fine here, so the refusal comes from the text. It must be checked before
    // anything is written, as the next line expects no file.
    EXPECT_FALSE(store.Write("Users/a", "{broken", "").ok);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Users" / "a.json"));
}

} // namespace
} // namespace Brannok
