/*
 * Talks to the cloud store for sign-in, the player's record, the published version, events and
 * error reports. Each store call is a job that captures the store and its own inputs but not the
 * manager, while the result handler updates the members. Saves form a small state machine:
 * SaveGame fills one waiting slot, StartNextSave takes from it, Attempt writes, and OnWritten ends
 * in FinishWrite, a conflict read or a delayed retry. The writing flag stays set through all of
 * that, so the stored revision belongs to one save at a time. Reading the record before the first
 * save supplies the revision which that save carries.
 */
#include "services/BackendManager.h"

#include <nlohmann/json.hpp>

#include "core/SaveSelector.h"
#include "platform/engine/Application.h"
#include "platform/engine/BackgroundWorker.h"
#include "platform/engine/Log.h"
#include "platform/sdk/CloudStore.h"
#include "platform/sdk/JsonLinesFile.h"
#include "services/WorkerJob.h"

namespace Brannok {

namespace {

constexpr const char* APP_VERSION_PATH = "Settings/AppVersion";
constexpr const char* EVENTS_COLLECTION = "Events";
constexpr const char* REPORTS_COLLECTION = "Reports";

using ReadResult = Sdk::CloudStore::ReadResult;
using WriteResult = Sdk::CloudStore::WriteResult;
using SignInResult = Sdk::CloudStore::SignInResult;

// At most `limit` bytes of the text, never cutting a UTF-8 character in two.
std::string Shortened(std::string text, std::size_t limit) {
    // This check also makes text[limit] below a valid index, since the text is then longer than
    // the limit.
    if (text.size() <= limit) {
        return text;
    }
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to the byte
    // that starts it. With limit 3, "ab€" (two letters and three bytes) has a continuation byte at
    // index 3 but a starting byte at index 2, so "ab" remains.
    while (limit > 0 && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80) {
        --limit;
    }
    text.resize(limit);
    return text;
}

} // namespace

BackendManager::BackendManager(Sdk::CloudStore& store, std::string userId)
    : BackendManager(store, std::move(userId), Options{}) {}

BackendManager::BackendManager(Sdk::CloudStore& store, std::string userId, Options options)
    : Engine::Node("BackendManager"), _store(store), _userId(std::move(userId)),
      _options(std::move(options)) {}

void BackendManager::Init() {
    _isInitialized = true;
    _remoteConfigLoaded = true;
}

void BackendManager::SignIn(const std::function<void(bool)>& callback) {
    Engine::Log::Info("Backend SignIn Anonymous");
    Sdk::CloudStore& store = _store;
    WorkerJob::Run<SignInResult>(
        _options.worker, [&store] { return store.SignIn(); },
        [this, callback](SignInResult result) {
            // A failed sign-in leaves the authenticated flag as it was; the callback runs on both
            // paths, so a caller counting pending answers can rely on it.
            if (!result.ok) {
                Engine::Log::Error("SignInAnonymously encountered an error: " + result.error);
                callback(false);
                return;
            }
            _isAuthenticated = true;
            Engine::Log::Info("User signed in successfully: " + result.displayName + " (" + _userId + ")");
            callback(true);
        });
}

void BackendManager::OpenSavedGame(const std::function<void()>& callback) {
    Engine::Log::Info("OpenSavedGame (Backend)");
    Sdk::CloudStore& store = _store;
    WorkerJob::Run<ReadResult>(
        _options.worker, [&store, path = UserPath()] { return store.Read(path); },
        [this, callback](ReadResult result) {
            // On failure the data and the revision keep their earlier values. A successful read
            // without a record still replaces the data with nothing, and the callback cannot tell
            // these cases apart.
            if (!result.ok) {
                Engine::Log::Error("OpenSavedGame Failed (Backend)");
                Engine::Log::Warning("Backend read error: " + result.error);
            } else {
                _data = std::move(result.value);
                _revision = std::move(result.revision);
                if (_data && !_data->empty()) {
                    Engine::Log::Info("OpenSavedGame Completed (Backend)");
                }
            }
            callback();
        });
}

void BackendManager::SaveGame(const std::string& json) {
    Engine::Log::Info("Save Game CLOUD (Backend)");
    // The slot holds one state and a newer one overwrites it, which loses nothing because each
    // save is the whole state. While a write or its retry wait is under way the save stays here
    // until FinishWrite or RetryAfter picks it up.
    _waitingSave = json;
    if (!_writing) {
        StartNextSave();
    }
}

void BackendManager::StartNextSave() {
    if (!_waitingSave) {
        return;
    }
    std::string json = std::move(*_waitingSave);
    // Moving the string out leaves the optional engaged, so it must be reset or the same slot
    // would be taken again as an empty save.
    _waitingSave.reset();
    // After a lost conflict the winning cloud copy is the bar to pass. If it has 500 seconds of
    // play, saves with 480 or 500 are dropped here without a store call, and one with 501 is
    // written. A dropped save is not queued again; the next SaveGame brings the full state.
    if (_cloudAhead && !SaveSelector::LocalReplacesCloud(json, *_cloudAhead)) {
        Engine::Log::Warning("Save Game CLOUD (Backend) kept the cloud copy: it has more play time");
        return;
    }
    _writing = true;
    // The count starts again only here, so a newer save that takes over a retry inherits the
    // attempts already used.
    _attempts = 0;
    Attempt(std::move(json));
}

void BackendManager::Attempt(std::string json) {
    ++_attempts;
    // The text is shared between the job and this member: the job reads it, while the member stays
    // available for the conflict comparison and for a retry.
    _writingSave = std::make_shared<const std::string>(std::move(json));
    Sdk::CloudStore& store = _store;
    WorkerJob::Run<WriteResult>(
        _options.worker,
        [&store, path = UserPath(), text = _writingSave, revision = _revision] {
            return store.Write(path, *text, revision);
        },
        [this](WriteResult result) {
            OnWritten(result.ok, result.conflict, result.transient, result.revision, result.error);
        });
}

void BackendManager::OnWritten(bool ok, bool conflict, bool transient, const std::string& revision,
                               const std::string& error) {
    if (ok) {
        // The next write must carry the revision of what was just stored, or the store would take
        // it for an outdated one. The copy that was ahead has now been replaced, so its bar is
        // lifted.
        _revision = revision;
        _cloudAhead.reset();
        Engine::Log::Info("Save Game CLOUD (Backend) Completed");
        FinishWrite();
        return;
    }
    // A conflict is handled before the transient flag is looked at, because repeating the write
    // with the same old revision would be refused again. Other failures are retried only if they
    // may pass.
    if (!conflict) {
        if (transient) {
            RetryOrGiveUp(error);
            return;
        }
        Engine::Log::Error("Save Game CLOUD (Backend) Failed: " + error);
        FinishWrite();
        return;
    }
    Engine::Log::Warning(
        "Save Game CLOUD (Backend): the cloud copy was changed elsewhere; comparing play times");
    Sdk::CloudStore& store = _store;
    WorkerJob::Run<ReadResult>(
        _options.worker, [&store, path = UserPath()] { return store.Read(path); },
        [this](ReadResult result) {
            OnConflictRead(result.ok, result.transient, result.value, result.revision, result.error);
        });
}

void BackendManager::OnConflictRead(bool ok, bool transient, const std::optional<std::string>& value,
                                    const std::string& revision, const std::string& error) {
    if (!ok) {
        if (transient) {
            RetryOrGiveUp(error);
            return;
        }
        Engine::Log::Error("Save Game CLOUD (Backend) Failed: " + error);
        FinishWrite();
        return;
    }
    // Taken over whichever copy wins: a retry now replaces exactly the copy that was compared, and
    // if the cloud wins, a later longer-played save starts from the right revision.
    _revision = revision;
    if (value && !SaveSelector::LocalReplacesCloud(*_writingSave, *value)) {
        // The other copy has been played longer: it stays, and later saves write only once this state
        // has passed it.
        _cloudAhead = *value;
        Engine::Log::Warning("Save Game CLOUD (Backend) kept the cloud copy: it has more play time");
        FinishWrite();
        return;
    }
    // Reached when the local save has more play time or the record no longer exists. The rewrite
    // counts as another attempt and waits like any other retry, so two devices writing in turn
    // cannot keep this going without end.
    RetryOrGiveUp("the stored copy is newer");
}

void BackendManager::RetryOrGiveUp(const std::string& error) {
    if (_attempts >= MAX_SAVE_ATTEMPTS) {
        Engine::Log::Error("Save Game CLOUD (Backend) Failed: " + error + " (gave up after " +
                           std::to_string(_attempts) + " attempts; the next cloud save tries again)");
        FinishWrite();
        return;
    }
    // The shift doubles the wait with each attempt made: after attempts 1, 2 and 3 it is 1, 2 and
    // 4 seconds. After the fourth the check above has already given up.
    const float seconds = FIRST_RETRY_SECONDS * static_cast<float>(1 << (_attempts - 1));
    Engine::Log::Warning("Save Game CLOUD (Backend): " + error + "; trying again in " +
                         std::to_string(static_cast<int>(seconds)) + " s");
    StartTask(RetryAfter(seconds));
}

Engine::Task BackendManager::RetryAfter(float seconds) {
    // The writing flag stays set during this wait, so SaveGame only fills the waiting slot and
    // cannot start a second write beside the retry.
    co_await Engine::WaitRealtime(seconds);
    // A save made during the wait is newer: it takes the retry's place.
    if (_waitingSave) {
        std::string json = std::move(*_waitingSave);
        _waitingSave.reset();
        Attempt(std::move(json));
        co_return;
    }
    Attempt(*_writingSave);
}

void BackendManager::FinishWrite() {
    // The flag must be cleared before the next save starts, because StartNextSave sets it again;
    // the other way round, a running write would look finished. A save that arrived during the
    // write goes out from here.
    _writing = false;
    _writingSave.reset();
    StartNextSave();
}

void BackendManager::LoadAppVersion(const std::function<void()>& callback) {
    Sdk::CloudStore& store = _store;
    WorkerJob::Run<ReadResult>(
        _options.worker, [&store] { return store.Read(APP_VERSION_PATH); },
        [this, callback](ReadResult result) {
            if (!result.ok) {
                Engine::Log::Warning("Backend: the published version was not read: " + result.error);
            } else if (result.value) {
                // With exceptions turned off, malformed text gives a discarded value, which is not
                // a string and so ends in the warning below. The version then keeps its earlier
                // value.
                const auto version = nlohmann::json::parse(*result.value, nullptr, false);
                if (version.is_string()) {
                    _appVersion = version.get<std::string>();
                } else {
                    Engine::Log::Warning("Backend: the published version is not a string");
                }
            }
            callback();
        });
}

void BackendManager::LogEvent(const std::string& name, std::int64_t unixTime) {
    if (!StatisticsOn()) {
        return;
    }
    const nlohmann::json event = {{"name", name}, {"time", unixTime}};
    Sdk::CloudStore& store = _store;
    // The event is turned into text before the job runs, and the handler holds only the name, so
    // neither depends on the manager.
    WorkerJob::Run<WriteResult>(
        _options.worker, [&store, text = event.dump()] { return store.Add(EVENTS_COLLECTION, text); },
        [name](WriteResult result) {
            if (!result.ok) {
                Engine::Log::Warning("Backend event " + name + " not logged: " + result.error);
            }
        });
}

void BackendManager::Report(const std::string& screen, const std::string& step, const std::string& what) {
    // Shortened before the key is built, so two texts that differ only after the limit count as
    // the same report.
    const std::string text = Shortened(what, MAX_REPORT_TEXT);
    // A failure that repeats (a task name drawn every frame) is one report.
    const std::string key = screen + "\n" + step + "\n" + text;
    if (_reported.contains(key)) {
        return;
    }
    if (_reported.size() < MAX_DISTINCT_REPORTS) {
        _reported.insert(key);
    }
    Engine::Log::Error("Non-fatal error report: " + screen + " : " + step + " : " + text);
    const nlohmann::json report = {{"screen", Shortened(screen, 100)},
                                   {"step", Shortened(step, 100)},
                                   {"what", text},
                                   {"time", _options.now()},
                                   {"version", Engine::Application::Version()}};
    // The local file comes before the sending checks, so a report is kept there even with
    // statistics off or the sending limit reached.
    std::string error;
    if (_options.reportFile && !_options.reportFile->Append(report, error)) {
        Engine::Log::Warning("Report not kept: " + error);
    }
    if (!_options.sendsReports || !StatisticsOn() || _sentReports >= MAX_SENT_REPORTS) {
        return;
    }
    // Counted when handed over and not when stored, so failed sends use up the limit too.
    ++_sentReports;
    Sdk::CloudStore& store = _store;
    WorkerJob::Run<WriteResult>(
        _options.worker,
        [&store, text = report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)] {
            return store.Add(REPORTS_COLLECTION, text);
        },
        [](WriteResult result) {
            if (!result.ok) {
                Engine::Log::Warning("Report not sent: " + result.error);
            }
        });
}

} // namespace Brannok
