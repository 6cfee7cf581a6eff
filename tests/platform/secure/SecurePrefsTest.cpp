/*
 * Checks an encrypted key-value store on disk: what survives reopening, what the files reveal, and
 * what happens when they are damaged, separated from their key or impossible to write. The fixture
 * gives each test its own directory, and most tests save with one store object and then open a
 * second one on the same directory, since only that proves what reached the disk. The raw file
 * helpers go around the store, to inspect its files or to corrupt them.
 */
#include "platform/secure/SecurePrefs.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/engine/Log.h"
#include "platform/secure/AtomicFile.h"
#include "platform/secure/FileSizeLimit.h"

using Toolkit::AtomicFile;
using Toolkit::SecurePrefs;

namespace {

// A fresh directory per test, removed afterwards.
class SecurePrefsFixture : public ::testing::Test {
protected:
    // The process id and test name keep parallel runs apart, and the removal clears what a crashed
    // run with the same id may have left. The directory is not created here, so the store has to
    // do that itself.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("brannok-secureprefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Reads in binary so that encrypted bytes arrive unchanged. A missing file gives an empty
    // string, not an error.
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Replaces the whole file but does not create a missing directory.
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::filesystem::path dir;
};

} // namespace

TEST_F(SecurePrefsFixture, ValuesSurviveReopeningAndNoPlainTextReachesDisk) {
    {
        // The inner scope destroys this store before the next one opens, so the values read later
        // can only come from the files.
        SecurePrefs prefs(dir);
        prefs.SetString("game_state", "PLAINTEXT-SAVE-MARKER");
        prefs.SetInt("count", -12);
        prefs.SetFloat("volume", 0.35f);
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    SecurePrefs reopened(dir);
    EXPECT_FALSE(reopened.LoadFailed());
    EXPECT_EQ(reopened.GetString("game_state"), "PLAINTEXT-SAVE-MARKER");
    EXPECT_EQ(reopened.GetInt("count"), -12);
    // Exact equality is intended: a float must come back with the same value, not a rounded one.
    EXPECT_EQ(reopened.GetFloat("volume"), 0.35f);
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_EQ(reopened.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(reopened.GetInt("game_state", 7), 7) << "a string is not an int";

    const std::string onDisk = ReadFile(reopened.DataPath());
    EXPECT_EQ(onDisk.find("PLAINTEXT"), std::string::npos);
    // The names of the keys must be hidden too, not only their values.
    EXPECT_EQ(onDisk.find("game_state"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(reopened.DataPath().string() + ".tmp"));
}

TEST_F(SecurePrefsFixture, KeyFileIsOwnerOnlyAndPerInstallation) {
    SecurePrefs prefs(dir);
    struct stat info {};
    // Nothing has been saved yet, so opening the store must be enough to create the key file.
    ASSERT_EQ(::stat(prefs.KeyPath().c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);

    // It lies inside the first directory, so TearDown removes both.
    const auto otherDir = dir / "other";
    SecurePrefs other(otherDir);
    EXPECT_NE(ReadFile(prefs.KeyPath()), ReadFile(other.KeyPath()));
}

TEST_F(SecurePrefsFixture, TamperedStoreIsReportedTreatedAsEmptyAndKept) {
    {
        SecurePrefs prefs(dir);
        prefs.SetString("game_state", "precious");
        ASSERT_TRUE(prefs.Save());
    }
    const auto dataPath = dir / "secure_prefs.dat";
    std::string bytes = ReadFile(dataPath);
    // One flipped bit in the middle must be enough for the whole store to be rejected; a partly
    // decrypted store would be worse than an empty one.
    bytes[bytes.size() / 2] ^= 0x01;
    WriteFile(dataPath, bytes);

    // The capture must exist before the store opens, because the message is logged while loading.
    Engine::LogCapture log;
    {
        SecurePrefs prefs(dir);
        EXPECT_TRUE(prefs.LoadFailed());
        EXPECT_FALSE(prefs.HasKey("game_state"));
        EXPECT_TRUE(log.ContainsFragment("cannot be decrypted"));
        EXPECT_EQ(ReadFile(dataPath), bytes) << "opening must not touch the unreadable file";

        prefs.SetString("game_state", "fresh");
        ASSERT_TRUE(prefs.Save());
    }
    // The unreadable bytes are set aside by the first save after the failed load, so they can
    // still be recovered although the store has moved on.
    EXPECT_EQ(ReadFile(dir / "secure_prefs.dat.corrupt"), bytes);
    EXPECT_EQ(SecurePrefs(dir).GetString("game_state"), "fresh");
}

TEST_F(SecurePrefsFixture, StoreFromAnotherInstallationCannotBeOpened) {
    {
        SecurePrefs prefs(dir);
        prefs.SetString("a", "b");
        ASSERT_TRUE(prefs.Save());
    }
    // Losing the key while keeping the data has the same effect as copying the data file to
    // another installation: the key that is present does not match.
    std::filesystem::remove(dir / "secure_prefs.key");
    Engine::LogCapture log;
    SecurePrefs prefs(dir);
    EXPECT_TRUE(prefs.LoadFailed());
    EXPECT_FALSE(prefs.HasKey("a"));
}

TEST_F(SecurePrefsFixture, FailedWriteReturnsFalseAndKeepsOldFile) {
    SecurePrefs prefs(dir);
    prefs.SetString("game_state", "old");
    ASSERT_TRUE(prefs.Save());
    const std::string before = ReadFile(prefs.DataPath());

    // A full disk makes the write fail even for root.
    Engine::LogCapture log;
    // A thousand characters make the new file far longer than the 100 bytes allowed below, so the
    // write must fail partway.
    prefs.SetString("game_state", std::string(1000, 'n'));
    {
        // The limit covers the whole process, test output redirected to a file included, so it is
        // lifted again as soon as the save has been tried.
        const Brannok::Testing::FileSizeLimit full(100);
        EXPECT_FALSE(prefs.Save());
    }
    EXPECT_TRUE(log.ContainsFragment("save failed"));
    EXPECT_EQ(ReadFile(prefs.DataPath()), before);
    // Opens a separate store, because prefs itself still holds the unsaved value in memory.
    EXPECT_EQ(SecurePrefs(dir).GetString("game_state"), "old");
    EXPECT_EQ(AtomicFile::RemoveLeftovers(dir), 0) << "the failed write left its temporary";

    // A failed save must not leave the store unusable: the next one, with room again, has to
    // succeed.
    prefs.SetString("game_state", "new");
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(SecurePrefs(dir).GetString("game_state"), "new");
}

TEST_F(SecurePrefsFixture, TruncatedStoreAndInvalidTextAreClearErrors) {
    // Needed because WriteFile runs here before any store has had a chance to create the
    // directory.
    std::filesystem::create_directories(dir);
    WriteFile(dir / "secure_prefs.dat", "short");
    Engine::LogCapture log;
    SecurePrefs prefs(dir);
    EXPECT_TRUE(prefs.LoadFailed());
    // The bytes ff and fe never occur in valid UTF-8. The refused value must not leave its key
    // behind either.
    EXPECT_THROW(prefs.SetString("bad", "\xff\xfe"), std::invalid_argument);
    EXPECT_FALSE(prefs.HasKey("bad"));
}
