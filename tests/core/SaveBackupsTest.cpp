#include "core/SaveBackups.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/Config.h"
#include "core/GameManagerHarness.h"
#include "core/PlayableState.h"
#include "core/SaveCodec.h"
#include "core/SaveTransfer.h"
#include "platform/engine/Log.h"
#include "platform/secure/AtomicFile.h"
#include "platform/secure/FileSizeLimit.h"

namespace Brannok {
namespace {

namespace fs = std::filesystem;

const std::string KEY = Config::DEFAULT_HASH;
constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t DAY = 24 * HOUR;
constexpr std::int64_t MONDAY = 1'699'833'600; // 2023-11-13 00:00:00 UTC

// The local text of a save told apart by its money.
std::string SaveText(int money) {
    return SaveCodec::Encode(Testing::PlayableState(money), KEY).Base64;
}

// A player who plays from 10:00 to 11:00 UTC every day, saving every 20 seconds; the money counts the
// five-minute spells of the day, plus 1000 per day (the text is made once per spell, to keep the test fast).
void PlayDay(const SaveBackups& backups, int day) {
    std::string text;
    for (int save = 0; save * 20 <= HOUR; ++save) {
        if (save % 15 == 0) {
            text = SaveText(day * 1000 + save / 15);
        }
        backups.OnSaved(text, MONDAY + day * DAY + 10 * HOUR + save * 20);
    }
}

// Time of day d at hh:mm.
std::int64_t At(int day, int hour, int minute) {
    return MONDAY + day * DAY + hour * HOUR + minute * MINUTE;
}

std::vector<std::int64_t> Times(const SaveBackups& backups) {
    std::vector<std::int64_t> times;
    for (const SaveBackups::Backup& backup : backups.Entries()) {
        times.push_back(backup.Time);
    }
    return times;
}

// The last ten backups of a day's session: 10:15 to 11:00, five minutes apart.
std::vector<std::int64_t> LastTenOf(int day) {
    std::vector<std::int64_t> times;
    for (int minute = 15; minute <= 60; minute += 5) {
        times.push_back(At(day, 10, minute));
    }
    return times;
}

TEST(SaveBackupsTest, LayersAfterAWeekAndAfterFiveWeeksOfPlayOnAFixedClock) {
    Testing::TempDir dir;
    const Toolkit::SecurePrefs store(dir.Path());
    const SaveBackups backups(dir.Path() / SaveBackups::FOLDER, store);
    for (int day = 0; day < 7; ++day) {
        PlayDay(backups, day);
    }
    // A week: the first backup of each day (10:00), and the last ten of today.
    std::vector<std::int64_t> week;
    for (int day = 0; day < 7; ++day) {
        week.push_back(At(day, 10, 0));
    }
    const auto today = LastTenOf(6);
    week.insert(week.end(), today.begin(), today.end());
    EXPECT_EQ(Times(backups), week);

    for (int day = 7; day < 35; ++day) {
        PlayDay(backups, day);
    }
    // Five weeks: Mondays 10:00 of the last four weeks (day 28 is also the oldest daily), the first backup
    // of each of the last seven days, the last ten of today.
    std::vector<std::int64_t> month = {At(7, 10, 0), At(14, 10, 0), At(21, 10, 0)};
    for (int day = 28; day < 35; ++day) {
        month.push_back(At(day, 10, 0));
    }
    const auto lastDay = LastTenOf(34);
    month.insert(month.end(), lastDay.begin(), lastDay.end());
    EXPECT_EQ(Times(backups), month);

    // Each holds the save it was made from in the export form, which imports anywhere: no JSON on disk.
    for (const SaveBackups::Backup& backup : backups.Entries()) {
        const std::int64_t day = (backup.Time - MONDAY) / DAY;
        const int spell = static_cast<int>((backup.Time - At(static_cast<int>(day), 10, 0)) / (5 * MINUTE));
        std::string error;
        const auto state = backups.Read(backup, KEY, error);
        ASSERT_TRUE(state) << error;
        EXPECT_EQ(state->PlayerState.Money, day * 1000 + spell);
        std::ifstream in(backup.File, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        EXPECT_EQ(SaveTransfer::Read(bytes.str(), KEY).state, state);
        EXPECT_EQ(bytes.str().find("CurrentCave"), std::string::npos);
    }
    const auto listed = backups.List(KEY, At(34, 11, 0));
    ASSERT_EQ(listed.size(), month.size());
    EXPECT_EQ(listed.front().Layer, BackupPolicy::Layer::Recent);
    EXPECT_EQ(listed[10].Layer, BackupPolicy::Layer::Daily);
    EXPECT_EQ(listed.back().Layer, BackupPolicy::Layer::Weekly);
}

TEST(SaveBackupsTest, ABackupDatedByAClockThatRanAheadGoesOnceTenNewerOnesExist) {
    // Made while the trusted time said January 2038; the clock is right again at day 0, 10:00.
    constexpr std::int64_t AHEAD = 2'147'483'647;
    std::vector<std::int64_t> times;
    for (int spell = 0; spell < 11; ++spell) {
        times.push_back(At(0, 10, 5 * spell));
    }
    times.push_back(AHEAD);
    const auto few = BackupPolicy::Layers({At(0, 10, 0), At(0, 10, 5), AHEAD}, At(0, 10, 5));
    EXPECT_EQ(few.back(), BackupPolicy::Layer::Recent); // kept while fewer than ten follow it
    const auto layers = BackupPolicy::Layers(times, At(0, 11, 0));
    EXPECT_EQ(layers.back(), std::nullopt); // never the first of a day or a week either
    EXPECT_EQ(layers[0], BackupPolicy::Layer::Daily);
    for (std::size_t i = 1; i + 1 < layers.size(); ++i) {
        EXPECT_EQ(layers[i], BackupPolicy::Layer::Recent) << i;
    }
    // And no backup is due while one is dated later than now.
    EXPECT_TRUE(BackupPolicy::IsDue({AHEAD}, At(0, 10, 0)));
}

TEST(SaveBackupsTest, ABackupThatCannotBeWrittenPrunesNothing) {
    Testing::TempDir dir;
    const Toolkit::SecurePrefs store(dir.Path());
    const SaveBackups backups(dir.Path() / SaveBackups::FOLDER, store);
    for (int i = 0; i < 10; ++i) {
        backups.OnSaved(SaveText(i), At(0, 10, 5 * i));
    }
    const auto before = Times(backups);
    ASSERT_EQ(before.size(), 10u);
    // The disk is full: the next backup cannot be written.
    Engine::LogCapture log;
    {
        const Testing::FileSizeLimit full(100);
        backups.OnSaved(SaveText(10), At(0, 10, 50));
    }
    EXPECT_EQ(Times(backups), before);
    EXPECT_TRUE(log.ContainsFragment("Backup not written, older backups kept: cannot write"));
    EXPECT_EQ(Toolkit::AtomicFile::RemoveLeftovers(dir.Path() / SaveBackups::FOLDER), 0);
}

} // namespace
} // namespace Brannok
