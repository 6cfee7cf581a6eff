/*
 * Moves the save, the published version and milestone events between the game and a cloud store.
 * Each operation goes through Dispatch, which splits it into store work and a follow-up that
 * updates members. Saves form a small state machine: SaveGame fills _waitingSave, WriteNext starts
 * a write with _revision, and OnWritten either finishes it or, on a conflict, reads the newer copy
 * and lets OnConflictRead decide. OpenSavedGame should come before the first save, because it
 * supplies the revision that save carries.
 */
#include "services/BackendManager.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "core/SaveSelector.h"
#include "platform/engine/BackgroundWorker.h"
#include "platform/engine/Log.h"
#include "platform/sdk/CloudStore.h"

namespace Brannok {

namespace {

constexpr const char* APP_VERSION_PATH = "Settings/AppVersion";
constexpr const char* EVENTS_COLLECTION = "Events";

} // namespace

BackendManager::BackendManager(Sdk::CloudStore& store, std::string userId, Engine::BackgroundWorker* worker)
    : Engine::Node("BackendManager"), _store(store), _userId(std::move(userId)), _worker(worker) {}

// Runs work, then hands its result to then. Without a worker both finish before Dispatch returns,
// so callers must set their state beforehand. With one, work runs on the worker and the function
// it returns delivers the result; the work functions therefore capture the store and copied
// values, not `this`. The result sits in a shared pointer because std::function needs a copyable
// callable, and it is moved out once.
template <class Result>
void BackendManager::Dispatch(std::function<Result()> work, std::function<void(Result)> then) {
    if (_worker == nullptr) {
        then(work());
        return;
    }
    _worker->Run([work = std::move(work), then = std::move(then)]() -> std::function<void()> {
        auto result = std::make_shared<Result>(work());
        return [then, result] { then(std::move(*result)); };
    });
}

void BackendManager::Init() {
    _isInitialized = true;
    _remoteConfigLoaded = true;
}

void BackendManager::SignIn(const std::function<void(bool)>& callback) {
    Engine::Log::Info("Backend SignIn Anonymous");
    Sdk::CloudStore& store = _store;
    Dispatch<Sdk::CloudStore::SignInResult>(
        [&store] { return store.SignIn(); },
        [this, callback](Sdk::CloudStore::SignInResult result) {
            if (!result.ok) {
                Engine::Log::Error("SignInAnonymously encountered an error: " + result.error);
                callback(false);
                return;
            }
            _isAuthenticated = true;
            // The record key stays the id given at construction; signing in does not change it.
            Engine::Log::Info("User signed in successfully: " + result.displayName + " (" + _userId + ")");
            callback(true);
        });
}

void BackendManager::OpenSavedGame(const std::function<void()>& callback) {
    Engine::Log::Info("OpenSavedGame (Backend)");
    Sdk::CloudStore& store = _store;
    Dispatch<Sdk::CloudStore::ReadResult>([&store, path = UserPath()] { return store.Read(path); },
                                          [this, callback](Sdk::CloudStore::ReadResult result) {
                                              // A failed read keeps the previous data and
                                              // revision, and the callback runs either way. A
                                              // successful read of a missing record clears _data.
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
    // Overwrites a save that is still waiting: if A is being written when B and then C arrive, B
    // is dropped and C follows A.
    _waitingSave = json;
    if (!_writing) {
        WriteNext();
    }
}

void BackendManager::WriteNext() {
    if (!_waitingSave) {
        return;
    }
    _writing = true;
    std::string json = std::move(*_waitingSave);
    // Moving the string out leaves the optional engaged, so without the reset FinishWrite would
    // find a waiting save again and write a moved-from text.
    _waitingSave.reset();
    WriteUserRecord(std::move(json), _revision);
}

void BackendManager::WriteUserRecord(std::string json, std::string revision) {
    Sdk::CloudStore& store = _store;
    // Shared by the store work and the follow-up, which needs the same text if the write ends in a
    // conflict; being const, it can be read from both threads.
    auto text = std::make_shared<const std::string>(std::move(json));
    Dispatch<Sdk::CloudStore::WriteResult>(
        [&store, path = UserPath(), text, revision] { return store.Write(path, *text, revision); },
        [this, text](Sdk::CloudStore::WriteResult result) {
            OnWritten(*text, result.conflict, result.ok, result.revision, result.error);
        });
}

void BackendManager::OnWritten(const std::string& json, bool conflict, bool ok, const std::string& revision,
                               const std::string& error) {
    if (ok) {
        // Must be stored before FinishWrite, which may start the next write at once with this
        // revision.
        _revision = revision;
        Engine::Log::Info("Save Game CLOUD (Backend) Completed");
        FinishWrite();
        return;
    }
    if (!conflict) {
        Engine::Log::Error("Save Game CLOUD (Backend) Failed: " + error);
        // The failed text is not retried, but a save that arrived meanwhile still gets its turn.
        FinishWrite();
        return;
    }
    Engine::Log::Warning(
        "Save Game CLOUD (Backend): the cloud copy was changed elsewhere; comparing play times");
    // _writing stays true through this read, so a save made during the conflict check waits
    // instead of starting a second write.
    Sdk::CloudStore& store = _store;
    auto text = std::make_shared<const std::string>(json);
    Dispatch<Sdk::CloudStore::ReadResult>([&store, path = UserPath()] { return store.Read(path); },
                                          [this, text](Sdk::CloudStore::ReadResult result) {
                                              OnConflictRead(*text, result.ok, result.value, result.revision,
                                                             result.error);
                                          });
}

void BackendManager::OnConflictRead(const std::string& json, bool ok, const std::optional<std::string>& value,
                                    const std::string& revision, const std::string& error) {
    if (!ok) {
        Engine::Log::Error("Save Game CLOUD (Backend) Failed: " + error);
        FinishWrite();
        return;
    }
    // A record that no longer exists has nothing to compare with, so the local text is written.
    if (value && !SaveSelector::LocalReplacesCloud(json, *value)) {
        // The other copy has been played longer: it stays, and the next save compares again.
        Engine::Log::Warning("Save Game CLOUD (Backend) kept the cloud copy: it has more play time");
        // _revision deliberately keeps its old value: storing the one just read would let the next
        // save replace the longer-played copy without a comparison.
        FinishWrite();
        return;
    }
    // Uses the revision just read, not _revision. If the copy changes yet again, OnWritten reports
    // another conflict and the comparison repeats.
    WriteUserRecord(json, revision);
}

// Each way a write can end must pass through here; a path that skipped it would leave _writing
// set, and later saves would wait forever. The flag is cleared first, and WriteNext sets it again
// if a save is waiting.
void BackendManager::FinishWrite() {
    _writing = false;
    WriteNext();
}

void BackendManager::LoadAppVersion(const std::function<void()>& callback) {
    Sdk::CloudStore& store = _store;
    Dispatch<Sdk::CloudStore::ReadResult>([&store] { return store.Read(APP_VERSION_PATH); },
                                          [this, callback](Sdk::CloudStore::ReadResult result) {
                                              if (result.ok && result.value) {
                                                  // Parsing without exceptions yields a discarded
                                                  // value for bad JSON, which is not a string. The
                                                  // record must be a quoted JSON string: "1.2" in
                                                  // quotes is accepted, a bare 1.2 is a number and
                                                  // leaves _appVersion as it was.
                                                  const auto version =
                                                      nlohmann::json::parse(*result.value, nullptr, false);
                                                  if (version.is_string()) {
                                                      _appVersion = version.get<std::string>();
                                                  }
                                              }
                                              callback();
                                          });
}

void BackendManager::LogEvent(const std::string& name, std::int64_t unixTime) {
    const nlohmann::json event = {{"name", name}, {"userId", _userId}, {"time", unixTime}};
    Sdk::CloudStore& store = _store;
    // Independent of the save queue: it adds a document without a revision, so it can run while a
    // save is being written. A failed event is not tried again.
    Dispatch<Sdk::CloudStore::WriteResult>(
        [&store, text = event.dump()] { return store.Add(EVENTS_COLLECTION, text); },
        [name](Sdk::CloudStore::WriteResult result) {
            if (!result.ok) {
                Engine::Log::Warning("Backend event " + name + " not logged: " + result.error);
            }
        });
}

} // namespace Brannok
