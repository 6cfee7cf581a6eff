/*
 * Checks BackendManager over a LocalCloudStore in a temporary folder, and the path and JSON rules
 * of that store. No worker is passed to the manager, so each call completes, callback included,
 * before it returns, and the tests can look at the results, the log and the files on the next
 * line.
 */
#include <gtest/gtest.h>

#include "core/GameManagerHarness.h"
#include "platform/engine/Log.h"

namespace Brannok {
namespace {

TEST(BackendManagerTest, ReadsAndWritesTheUserRecordWithItsLogLines) {
    Testing::TempDir dir;
    Sdk::LocalCloudStore store(dir.Path());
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
    // The first open finds no record: the callback has run all the same, but the data is empty and
    // no completion line is logged.
    EXPECT_FALSE(backend.Data().has_value());
    EXPECT_FALSE(capture.Contains("OpenSavedGame Completed (Backend)"));

    backend.SaveGame(R"({"VibrationIsOn":true})");
    EXPECT_TRUE(capture.Contains("Save Game CLOUD (Backend)"));
    EXPECT_TRUE(capture.Contains("Save Game CLOUD (Backend) Completed"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "Users" / "abc.json"));
    backend.OpenSavedGame([&] { ++callbacks; });
    EXPECT_EQ(backend.Data(), std::optional<std::string>(R"({"VibrationIsOn":true})"));
    EXPECT_TRUE(capture.Contains("OpenSavedGame Completed (Backend)"));
    EXPECT_TRUE(capture.Contains("Backend SignIn Anonymous"));
    EXPECT_TRUE(capture.Contains("User signed in successfully: Local player (abc)"));
}

TEST(BackendManagerTest, FailuresAreLoggedAndCallbacksStillRun) {
    Testing::TempDir dir;
    Sdk::LocalCloudStore store(dir.Path());
    Engine::Runtime runtime(true);
    // This user id gives the record a path that the store refuses, which fails both the open and
    // the save. The version load has a valid path but nothing was written there, so its callback
    // runs and the version stays empty.
    auto& backend = runtime.Root().Add<BackendManager>(store, "../escape");
    Engine::LogCapture capture;
    int callbacks = 0;
    backend.OpenSavedGame([&] { ++callbacks; });
    backend.SaveGame("{}");
    backend.LoadAppVersion([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(capture.Contains("OpenSavedGame Failed (Backend)"));
    EXPECT_TRUE(capture.ContainsFragment("Save Game CLOUD (Backend) Failed: invalid path"));
    EXPECT_EQ(backend.AppVersion(), "");
}

TEST(BackendManagerTest, ReadsThePublishedVersion) {
    Testing::TempDir dir;
    Sdk::LocalCloudStore store(dir.Path());
    // The version is stored as a JSON string, quotes included, and is read back without them.
    ASSERT_TRUE(store.Write("Settings/AppVersion", "\"1.4.2\"", "").ok);
    Engine::Runtime runtime(true);
    auto& backend = runtime.Root().Add<BackendManager>(store, "abc");
    backend.LoadAppVersion([] {});
    EXPECT_EQ(backend.AppVersion(), "1.4.2");
}

TEST(LocalCloudStoreTest, RefusesUnsafePathsAndInvalidJson) {
    Testing::TempDir dir;
    Sdk::LocalCloudStore store(dir.Path());
    // The list covers an empty path, an empty id, a leading slash, parent and current folder
    // segments, and a backslash. Read must refuse the same paths as Write.
    for (const char* path : {"", "Users/", "/Users/a", "Users/../x", "Users/./x", "a\\b"}) {
        EXPECT_FALSE(store.Write(path, "{}", "").ok) << path;
        EXPECT_FALSE(store.Read(path).ok) << path;
    }
    EXPECT_FALSE(store.Write("Users/a", "{broken", "").ok);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Users" / "a.json"));
}

} // namespace
} // namespace Brannok
