#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Node.h"
#include "platform/engine/Task.h"

namespace Engine {
class BackgroundWorker;
}
namespace Sdk {
class CloudStore;
class JsonLinesFile;
} // namespace Sdk

namespace Brannok {

// The game's wrapper around the cloud backend: sign-in, the cloud copy of the save under "Users/" +
// UserId, the published version under "Settings/AppVersion", the milestone events in "Events" and the
// non-fatal error reports. Every callback runs once, on the main thread.
//
// A write carries the revision of the copy last read or written. When the store refuses it because
// another device wrote since, the newer copy is read and the load's rule decides (more play time wins,
// a tie goes to the cloud). When the cloud copy wins its revision is kept, and later saves are written
// only once this device's state has more play time than that copy, so a further-played save elsewhere is
// never overwritten and a lost race costs one conflict, not one per save. A write that fails for a reason
// that may pass (no answer, a server error, a conflict, a malformed answer) is tried again after 1, 2 and
// 4 seconds, at most MAX_SAVE_ATTEMPTS times for one save; one the server will always refuse is not. One
// write runs at a time; a save made meanwhile waits and only the latest waiting one is written. Failures
// are logged; the next cloud save writes the whole state again.
//
// Privacy: milestone events carry their name and time only, and neither events nor reports leave the
// machine while the player's statistics switch is off; the save goes to the player's own record either way.
class BackendManager : public Engine::Node, public Singleton<BackendManager> {
public:
    // Attempts at most for one cloud save (the first write and its retries).
    static constexpr int MAX_SAVE_ATTEMPTS = 4;
    // Seconds before the first retry; each further retry waits twice as long.
    static constexpr float FIRST_RETRY_SECONDS = 1.0f;
    // Reports sent to the backend at most per run (every one is still written to the local file).
    static constexpr int MAX_SENT_REPORTS = 20;
    // Characters of a report's text kept at most.
    static constexpr std::size_t MAX_REPORT_TEXT = 2000;
    // Distinct reports remembered per run, so a repeated one is made once.
    static constexpr std::size_t MAX_DISTINCT_REPORTS = 100;

    // What the manager works with besides the store.
    struct Options {
        // Runs the store's calls for a database server; without one every call runs and calls back at once.
        Engine::BackgroundWorker* worker = nullptr;
        // The local file of non-fatal reports (crash_reports.jsonl); none keeps them in the log only.
        std::shared_ptr<const Sdk::JsonLinesFile> reportFile;
        // True when reports also go to the store's "Reports" (a database server, not the data folder).
        bool sendsReports = false;
        // The player's statistics switch; events and reports are sent only while it is on (empty: on).
        std::function<bool()> statisticsOn;
        // Unix time (trusted clock) written with each report.
        std::function<std::int64_t()> now = [] { return std::int64_t{0}; };
    };

    // Works on the store (which must outlive this manager) for the device with the given id, calling back
    // at once (the embedded store in the data folder).
    BackendManager(Sdk::CloudStore& store, std::string userId);
    // The same with the worker, report file and switches of the options.
    BackendManager(Sdk::CloudStore& store, std::string userId, Options options);

    // Initialises the backend; the client needs no platform dependencies, so it always succeeds.
    void Init();
    // Signs in (registering this player's account on first contact) and reports whether it succeeded.
    void SignIn(const std::function<void(bool)>& callback);
    // Reads the user record into Data, then calls back.
    void OpenSavedGame(const std::function<void()>& callback);
    // Replaces the user record with the state's JSON text (see the class comment); no callback.
    void SaveGame(const std::string& json);
    // Reads "Settings/AppVersion" into AppVersion, then calls back.
    void LoadAppVersion(const std::function<void()>& callback);
    // Logs a milestone analytics event as one new document of "Events" ({"name", "time"}), only while the
    // statistics switch is on.
    void LogEvent(const std::string& name, std::int64_t unixTime);
    // A non-fatal error: logged, written to the report file and, with a database server and the statistics
    // switch on, sent to "Reports" ({"screen", "step", "what", "time", "version"}); once per run for the
    // same error.
    void Report(const std::string& screen, const std::string& step, const std::string& what);

    // Initialisation succeeded.
    bool IsInitialized() const { return _isInitialized; }
    // Set together with IsInitialized (no remote configuration is fetched).
    bool RemoteConfigLoaded() const { return _remoteConfigLoaded; }
    // The sign-in succeeded.
    bool IsAuthenticated() const { return _isAuthenticated; }
    // The published application version; empty until read.
    const std::string& AppVersion() const { return _appVersion; }
    // Raw JSON of the cloud save read at launch; nothing when there is none.
    const std::optional<std::string>& Data() const { return _data; }
    // The device's unique identifier, the key of the user record.
    const std::string& UserId() const { return _userId; }
    // True while a cloud write (its conflict check, or the wait before a retry) is under way.
    bool IsSaving() const { return _writing; }

private:
    std::string UserPath() const { return "Users/" + _userId; }
    bool StatisticsOn() const { return !_options.statisticsOn || _options.statisticsOn(); }
    void StartNextSave();
    void Attempt(std::string json);
    void OnWritten(bool ok, bool conflict, bool transient, const std::string& revision,
                   const std::string& error);
    void OnConflictRead(bool ok, bool transient, const std::optional<std::string>& value,
                        const std::string& revision, const std::string& error);
    void RetryOrGiveUp(const std::string& error);
    Engine::Task RetryAfter(float seconds);
    void FinishWrite();

    Sdk::CloudStore& _store;
    std::string _userId;
    Options _options;
    bool _isInitialized = false;
    bool _remoteConfigLoaded = false;
    bool _isAuthenticated = false;
    std::string _appVersion;
    std::optional<std::string> _data;
    std::string _revision;                           // of the user record, as last read or written
    std::optional<std::string> _cloudAhead;          // the cloud copy at _revision when it won a conflict
    std::optional<std::string> _waitingSave;         // the latest save made while a write runs
    std::shared_ptr<const std::string> _writingSave; // the save being written
    int _attempts = 0;                               // writes made for the current save
    bool _writing = false;
    int _sentReports = 0;
    std::set<std::string> _reported; // reports made this run (screen, step and text)
};

} // namespace Brannok
