/*
 * Checks the files of a data folder when several starts, interrupted writes or symbolic links get
 * in the way. The tests plant files, links or folders first, then open the lock, the store or the
 * device id on that folder and look at the disk and the log. The text of outside.txt acts as a
 * witness: if it changes, something wrote through a link. The race between first starts uses real
 * processes made with fork.
 */
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/DataFolderLock.h"
#include "core/FileBytes.h"
#include "core/GameManagerHarness.h"
#include "core/SaveBackups.h"
#include "platform/engine/Log.h"
#include "platform/sdk/DeviceId.h"
#include "platform/secure/AtomicFile.h"
#include "platform/secure/SecurePrefs.h"

namespace Brannok {
namespace {

namespace fs = std::filesystem;
using Testing::GameManagerHarness;
using Testing::ReadFile;
using Testing::TempDir;
using Testing::WriteFile;

TEST(DataFolderTest, OneHolderAtATimeAndTheHolderClearsWhatInterruptedWritesLeft) {
    TempDir dir;
    const fs::path outside = dir.Path() / "outside.txt";
    WriteFile(outside, "not the game's");
    const fs::path data = dir.Path() / "data";
    // Each name is the target file's name, a dot, 16 hex digits and ".tmp". That pattern marks a
    // leftover, not the ending alone, which the kept files below share.
    const fs::path leftovers[] = {
        data / "secure_prefs.dat.0123456789abcdef.tmp",
        data / SaveBackups::FOLDER / "game_state-1700000000.bak.fedcba9876543210.tmp",
        data / "cloud" / "Users" / "device1.json.00000000deadbeef.tmp",
        data / "gameservices" / "game_state.bin.1111111111111111.tmp",
    };
    for (const fs::path& file : leftovers) {
        WriteFile(file, "half a write");
    }
    // The writes above have already made the data folder, which create_symlink needs. This link
    // has a leftover's name, so the link must go and its target must stay.
    fs::create_symlink(outside, data / "settings.json.2222222222222222.tmp");
    // Names a write never gives its temporaries are the player's, whatever their ending.
    const fs::path kept[] = {data / "notes.tmp", data / "exports" / "brannok-save.txt.tmp"};
    for (const fs::path& file : kept) {
        WriteFile(file, "mine");
    }

    {
        DataFolderLock first;
        ASSERT_EQ(first.Acquire(data), DataFolderLock::Outcome::Held);
        for (const fs::path& file : leftovers) {
            EXPECT_FALSE(fs::exists(file)) << file;
        }
        // symlink_status looks at the link itself; a plain exists would follow it and report on
        // the target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(data / "settings.json.2222222222222222.tmp")));
        EXPECT_EQ(ReadFile(outside), "not the game's");
        for (const fs::path& file : kept) {
            EXPECT_EQ(ReadFile(file), "mine") << file;
        }

        DataFolderLock second;
        // The first lock is still in scope, so even the same process is told Busy.
        EXPECT_EQ(second.Acquire(data), DataFolderLock::Outcome::Busy);
    }
    // Leaving the block destroyed both locks, and that alone has to free the folder.
    DataFolderLock after;
    EXPECT_EQ(after.Acquire(data), DataFolderLock::Outcome::Held);

    TempDir planted;
    fs::create_symlink(outside, planted.Path() / DataFolderLock::FILE_NAME);
    DataFolderLock link;
    // A link in the lock file's place gives Failed, not Busy, so a caller can tell a broken folder
    // from one in use.
    EXPECT_EQ(link.Acquire(planted.Path()), DataFolderLock::Outcome::Failed);
    EXPECT_NE(link.Error().find("is a symbolic link"), std::string::npos) << link.Error();
}

// Starts `count` processes at the same moment, each running `start` on its own; their exit statuses.
std::vector<int> StartAtOnce(int count, const std::function<int()>& start) {
    // Nothing is ever written to this pipe; the children wait for its end-of-file.
    int gate[2];
    EXPECT_EQ(pipe(gate), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t child = fork();
        if (child == 0) {
            // Each child must close its inherited write end, or the read below would never see the
            // end of the pipe.
            close(gate[1]);
            char byte = 0;
            (void)read(gate[0], &byte, 1); // returns once the parent closes its end: all go together
            // _exit leaves without running the exit handlers or flushing the buffers copied from
            // the parent, and keeps the child out of the rest of the test run.
            _exit(start());
        }
        children.push_back(child);
    }
    close(gate[0]);
    // The parent's write end has to stay open until every child is forked; closing it starts them
    // together.
    close(gate[1]);
    std::vector<int> statuses;
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal gives -1, which none of the exit codes used below can be
        // mistaken for.
        statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    return statuses;
}

TEST(DataFolderTest, ManyFirstStartsAtOnceEndWithOneKeyAndOneDeviceId) {
    // Only a first start creates the key and the id, so each round needs a new folder.
    for (int round = 0; round < 3; ++round) {
        TempDir dir;
        const fs::path results = dir.Path() / "results";
        fs::create_directories(results);
        const fs::path data = dir.Path() / "data";
        // Each start seals a word with the key it ended up with and notes the device id it was given.
        const std::vector<int> statuses = StartAtOnce(24, [&] {
            // An exception leaving this function would carry the child back into the test runner,
            // so it becomes exit code 2. Code 1 means the result was not written or the store
            // failed to load.
            try {
                const Toolkit::SecurePrefs store(data);
                const std::string id = Sdk::DeviceId::Get(data);
                std::string error;
                // The process id gives each child its own result file.
                const bool written = Toolkit::AtomicFile::Write(results / std::to_string(getpid()),
                                                                id + "\n" + store.Seal("probe"), error);
                return written && !store.LoadFailed() ? 0 : 1;
            } catch (const std::exception&) {
                return 2;
            }
        });
        // As a set the statuses equal {0} only if all 24 children returned 0.
        EXPECT_EQ(std::set<int>(statuses.begin(), statuses.end()), std::set<int>{0}) << "round " << round;

        // Opened after all children have ended, so it uses the key that finally stayed on disk.
        const Toolkit::SecurePrefs store(data);
        const std::string id = Sdk::DeviceId::Get(data);
        int checked = 0;
        for (const auto& entry : fs::directory_iterator(results)) {
            const std::string result = ReadFile(entry.path());
            // The id has 32 characters and the newline is one more, so the sealed word begins at
            // offset 33.
            EXPECT_EQ(result.substr(0, 33), id + "\n");
            EXPECT_EQ(store.Unseal(result.substr(33)), "probe") << "a start used a key of its own";
            ++checked;
        }
        EXPECT_EQ(checked, 24);
        // Either file would mean a start took what it found for damaged and set it aside.
        EXPECT_FALSE(fs::exists(data / "secure_prefs.key.corrupt"));
        EXPECT_FALSE(fs::exists(data / "device_id.invalid"));
        // The result is the number of leftovers removed, so 0 means no write left one behind.
        EXPECT_EQ(Toolkit::AtomicFile::RemoveLeftovers(data), 0) << "a start left its temporary";
    }
}

TEST(DataFolderTest, StoreFilesThatAreLinksAreRefusedAndPlantedLinksAreNeverWrittenThrough) {
    TempDir dir;
    const fs::path outside = dir.Path() / "outside.txt";
    WriteFile(outside, "not the game's");
    for (const char* name : {"secure_prefs.key", "secure_prefs.dat"}) {
        // A new folder for each name, so only one link at a time can cause the refusal.
        TempDir data;
        fs::create_symlink(outside, data.Path() / name);
        try {
            Toolkit::SecurePrefs store(data.Path());
            ADD_FAILURE() << name;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(name + std::string(" is a symbolic link")),
                      std::string::npos)
                << e.what();
        }
    }
    {
        TempDir data;
        fs::create_symlink(outside, data.Path() / "device_id");
        EXPECT_THROW(Sdk::DeviceId::Get(data.Path()), std::runtime_error);
    }

    // Links planted where earlier versions put their temporaries, beside every file a game writes.
    const auto data = std::make_shared<TempDir>();
    // These names have no hex digits, unlike the temporaries in the first test. The backup's name
    // is built from the harness's NOW, the time this game starts at.
    const fs::path planted[] = {
        data->Path() / "secure_prefs.dat.tmp",
        data->Path() / "cloud" / "Users" / "device1.json.tmp",
        data->Path() / "gameservices" / "game_state.bin.tmp",
        data->Path() / SaveBackups::FOLDER / (SaveBackups::FileName(GameManagerHarness::NOW, 1) + ".tmp"),
    };
    for (const fs::path& link : planted) {
        fs::create_directories(link.parent_path());
        fs::create_symlink(outside, link);
    }
    GameManagerHarness h(data);
    h.OpenClouds();
    GameManager& manager = h.Start();
    manager.SaveGame();
    manager.SaveGame(); // the third save: both clouds too
    EXPECT_EQ(ReadFile(outside), "not the game's");
    // symlink_status does not follow links, so this also proves the saved file is not a link.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data->Path() / "secure_prefs.dat")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data->Path() / "cloud" / "Users" / "device1.json")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data->Path() / "gameservices" / "game_state.bin")));
    // Three saves make one backup here because no game time passes between them.
    EXPECT_EQ(manager.Backups().Entries().size(), 1u);
}

TEST(DataFolderTest, WhatHoldsTheDeviceIdsPlaceWithoutBeingOneIsMovedAsideAndAKeyOthersReadIsMadeOwnerOnly) {
    TempDir dir;
    // A folder with something in it cannot simply be overwritten by a file; it has to be moved
    // aside with its contents.
    fs::create_directories(dir.Path() / "device_id" / "inside");
    Engine::LogCapture log;
    const std::string id = Sdk::DeviceId::Get(dir.Path());
    EXPECT_EQ(id.size(), 32u);
    // The second call must read back the id the first one stored, not make another.
    EXPECT_EQ(Sdk::DeviceId::Get(dir.Path()), id);
    EXPECT_TRUE(fs::is_directory(dir.Path() / "device_id.invalid" / "inside"));
    EXPECT_TRUE(log.ContainsFragment("held no device id; it was moved to"));

    { const Toolkit::SecurePrefs store(dir.Path()); }
    const fs::path key = dir.Path() / "secure_prefs.key";
    // The store opened above has made the key file; now it is opened up to group and others before
    // the next load.
    chmod(key.c_str(), 0644);
    const Toolkit::SecurePrefs store(dir.Path());
    struct stat info {};
    ASSERT_EQ(stat(key.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: 0600 is read and write for the
    // owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(log.ContainsFragment(
        "could be read by other users (mode 0644); it is now readable by its owner only"));
}

} // namespace
} // namespace Brannok
