#include "app/SaveCommands.h"

#include <chrono>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "app/AppOptions.h"
#include "core/Config.h"
#include "core/DataFolderLock.h"
#include "core/SaveFolder.h"
#include "core/SaveTransfer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/net/HttpClient.h"
#include "platform/net/SntpClient.h"
#include "platform/secure/AtomicFile.h"
#include "services/ServerTimeManager.h"
#include "services/UnixTime.h"

namespace Brannok {

namespace {

namespace fs = std::filesystem;

// One round of the wait runs a frame of this length and sleeps as long, so 15 seconds allow about
// 300 rounds.
constexpr float TIME_WAIT_STEP = 0.05f;
constexpr double TIME_WAIT_SECONDS = 15.0; // as long as the launcher waits for the trusted time

// A refusal or failure, carried to the exit status with its sentence.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What every tool works with.
struct Tool {
    const AppOptions& options;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    Config config;

    // The trusted time now, waiting for a time service as the launcher does.
    std::int64_t TrustedNow() const {
        std::string error;
        const std::optional<TimeSource> source =
            TimeSource::Choose(options.timeSource, config.TimeServiceUrl, config.NtpServers, error);
        if (!source) {
            throw Refused(error);
        }
        Engine::Runtime runtime(true);
        Net::HttpClient http(&runtime);
        Net::SntpClient::Options limits;
        limits.earliestUnixTime = static_cast<double>(UnixTime::EARLIEST_TRUSTED);
        Net::SntpClient sntp(&runtime, limits);
        auto& time = runtime.Root().Add<ServerTimeManager>(*source, &http, &sntp);
        time.SendRequest([] {});
        for (double waited = 0; !time.HasTime() && waited < TIME_WAIT_SECONDS; waited += TIME_WAIT_STEP) {
            runtime.Frame(TIME_WAIT_STEP);
            std::this_thread::sleep_for(std::chrono::duration<float>(TIME_WAIT_STEP));
        }
        const std::int64_t now = time.ServerTime();
        const bool answered = time.HasTime();
        runtime.Root().ClearChildren();
        if (!answered) {
            throw Refused(source->Describe() + " gave no trusted time (choose another with --time-source)");
        }
        return now;
    }

    // Import calls this directly, so a data folder that does not exist yet is not refused there.
    SaveFolder OpenFolder() const { return SaveFolder(options.dataDir, config.Hash); }

    // Holds the folder for a change, refused while a game runs on it (its next save would undo the change).
    void LockFolder(DataFolderLock& lock) const {
        std::error_code code;
        fs::create_directories(options.dataDir, code);
        switch (lock.Acquire(options.dataDir)) {
        case DataFolderLock::Outcome::Busy:
            throw Refused("Brannok is running on the data folder " + options.dataDir.string() +
                          "; quit the game first");
        case DataFolderLock::Outcome::Failed:
            throw Refused(lock.Error());
        default:
            break;
        }
    }

    // Refuses a folder that does not exist: reading a save must not create one.
    void RequireFolder() const {
        std::error_code code;
        if (!fs::is_directory(options.dataDir, code)) {
            throw Refused("there is no save in " + options.dataDir.string() + " (no such folder)");
        }
    }

    // The folder, which must exist already.
    SaveFolder OpenExistingFolder() const {
        RequireFolder();
        return OpenFolder();
    }

    // Makes the state the save and says what was kept.
    void Replace(SaveFolder& folder, const GameState& state, const std::string& what) const {
        std::string error;
        // No value means failure, while an empty path means success with no earlier save to keep.
        // TrustedNow is evaluated as an argument, so when no time comes it throws before the
        // folder's Replace is called.
        const std::optional<fs::path> kept = folder.Replace(state, TrustedNow(), error);
        if (!kept) {
            throw Refused(error);
        }
        out << what << " (" << SavePreview::Of(state).Describe() << "); "
            << (kept->empty() ? "there was no save to replace"
                              : "the replaced save was kept as " + kept->filename().string())
            << '\n';
    }

    int Export() const {
        const SaveFolder folder = OpenExistingFolder();
        const std::optional<GameState> state = folder.Current();
        if (!state) {
            throw Refused("no copy of the save in " + options.dataDir.string() + " can be read");
        }
        const std::string text = SaveTransfer::Export(*state, config.Hash);
        // When the text itself goes to standard output, the report goes to err, so a pipe receives
        // the save text alone.
        const bool toStandardOutput = options.exportSave == "-";
        std::string error;
        if (toStandardOutput) {
            out << text << '\n';
        } else if (!Toolkit::AtomicFile::Write(options.exportSave, text + "\n", error)) {
            throw Refused(error);
        }
        (toStandardOutput ? err : out)
            << "exported the save (" << SavePreview::Of(*state).Describe() << ") to "
            << (toStandardOutput ? "standard output" : options.exportSave) << '\n';
        return 0;
    }

    int Import() const {
        // At most the longest save is read, from a file of any kind or from standard input.
        const SaveTransfer::Result checked = options.importSave == "-"
                                                 ? SaveTransfer::ReadStream(in, config.Hash)
                                                 : SaveTransfer::ReadFile(options.importSave, config.Hash);
        if (!checked.Ok()) {
            throw Refused(checked.message);
        }
        DataFolderLock lock;
        LockFolder(lock);
        SaveFolder folder = OpenFolder();
        Replace(folder, *checked.state, "imported " + options.importSave);
        return 0;
    }

    int ListBackups() const {
        const SaveFolder folder = OpenExistingFolder();
        // Listing needs the trusted time too, so it fails when no time service answers; an empty
        // list is a success.
        const auto backups = folder.Backups().List(config.Hash, TrustedNow());
        if (backups.empty()) {
            out << "no backups in " << folder.Backups().Dir().string() << '\n';
        }
        for (const SaveBackups::Listed& listed : backups) {
            out << SaveBackups::Describe(listed) << '\n';
        }
        return 0;
    }

    int RestoreBackup() const {
        RequireFolder();
        DataFolderLock lock;
        LockFolder(lock);
        SaveFolder folder = OpenFolder();
        const std::optional<SaveBackups::Backup> backup = folder.Backups().Find(options.restoreBackup);
        if (!backup) {
            throw Refused("there is no backup named " + options.restoreBackup + " in " +
                          folder.Backups().Dir().string() + " (--list-backups prints them)");
        }
        std::string error;
        const std::optional<GameState> state = folder.Backups().Read(*backup, config.Hash, error);
        if (!state) {
            throw Refused("the backup cannot be restored: " + error);
        }
        Replace(folder, *state, "restored " + backup->File.filename().string());
        return 0;
    }
};

// Keeps log lines off the terminal while a tool runs.
struct QuietLog {
    QuietLog() { Engine::Log::SetEcho(false); }
    // Runs on every way out of Run, and turns the echo on whatever it was before.
    ~QuietLog() { Engine::Log::SetEcho(true); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};

// What the failing tool was doing, for the start of its error line.
std::string Doing(const AppOptions& options) {
    // The options are tested in the same order as in Run, so with both export and list set the
    // error names the export, the tool that ran.
    if (!options.exportSave.empty()) {
        return "cannot export the save";
    }
    if (!options.importSave.empty()) {
        return "cannot import " + options.importSave;
    }
    if (options.listBackups) {
        return "cannot list the backups";
    }
    return "cannot restore " + options.restoreBackup;
}

} // namespace

int SaveCommands::Run(const AppOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    // The copies are tried in every accepted form, each failure logged; the tools report in their own words.
    const QuietLog quiet;
    const bool changes = !options.importSave.empty() || !options.restoreBackup.empty();
    try {
        const Tool tool{
            options, in, out, err,
            Config::LoadFor(options.dataDir, options.configFile)};
        return !options.exportSave.empty()   ? tool.Export()
               : !options.importSave.empty() ? tool.Import()
               : options.listBackups         ? tool.ListBackups()
                                             : tool.RestoreBackup();
    } catch (const std::exception& e) {
        err << "brannok: " << Doing(options) << ": " << e.what()
            << (changes ? "; the save was not changed" : "") << '\n';
    }
    return 1;
}

} // namespace Brannok
