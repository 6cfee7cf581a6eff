#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Node.h"

namespace Engine {
class BackgroundWorker;
}
namespace Sdk {
class CloudStore;
}

namespace Brannok {

// The game's wrapper around the cloud backend: anonymous sign-in, the cloud copy of the save under
// "Users/" + UserId, the published version under "Settings/AppVersion" and the milestone events in
// "Events". Every callback runs once, on the main thread.
//
// A write carries the revision of the copy last read or written. When the store refuses it because
// another device wrote since, the newer copy is read and the load's rule decides (more play time wins,
// a tie goes to the cloud): only a local state that wins is written again, so a further-played save on
// another device is never overwritten. One write runs at a time; a save made meanwhile waits and only
// the latest waiting one is written. Failures are logged; the next cloud save writes the whole state.
class BackendManager : public Engine::Node, public Singleton<BackendManager> {
public:
    // Works on the store (which must outlive this manager) for the device with the given id. Without a
    // worker every operation runs and calls back at once (the embedded store in the data folder); with
    // one (a database server), operations run on it and call back on a later frame.
    BackendManager(Sdk::CloudStore& store, std::string userId, Engine::BackgroundWorker* worker = nullptr);

    // Initialises the backend; the client needs no platform dependencies, so it always succeeds.
    void Init();
    // Signs in anonymously and reports whether it succeeded.
    void SignIn(const std::function<void(bool)>& callback);
    // Reads the user record into Data, then calls back.
    void OpenSavedGame(const std::function<void()>& callback);
    // Replaces the user record with the state's JSON text (see the class comment); no callback.
    void SaveGame(const std::string& json);
    // Reads "Settings/AppVersion" into AppVersion, then calls back.
    void LoadAppVersion(const std::function<void()>& callback);
    // Logs a milestone analytics event as one new document of "Events" (name, user id, Unix time).
    void LogEvent(const std::string& name, std::int64_t unixTime);

    // Initialisation succeeded.
    bool IsInitialized() const { return _isInitialized; }
    // Set together with IsInitialized (no remote configuration is fetched).
    bool RemoteConfigLoaded() const { return _remoteConfigLoaded; }
    // The anonymous sign-in succeeded.
    bool IsAuthenticated() const { return _isAuthenticated; }
    // The published application version; empty until read.
    const std::string& AppVersion() const { return _appVersion; }
    // Raw JSON of the cloud save read at launch; nothing when there is none.
    const std::optional<std::string>& Data() const { return _data; }
    // The device's unique identifier, the key of the user record.
    const std::string& UserId() const { return _userId; }
    // True while a cloud write (or its conflict check) is under way.
    bool IsSaving() const { return _writing; }

private:
    template <class Result> void Dispatch(std::function<Result()> work, std::function<void(Result)> then);
    std::string UserPath() const { return "Users/" + _userId; }
    void WriteNext();
    void WriteUserRecord(std::string json, std::string revision);
    void OnWritten(const std::string& json, bool conflict, bool ok, const std::string& revision,
                   const std::string& error);
    void OnConflictRead(const std::string& json, bool ok, const std::optional<std::string>& value,
                        const std::string& revision, const std::string& error);
    void FinishWrite();

    Sdk::CloudStore& _store;
    std::string _userId;
    Engine::BackgroundWorker* _worker = nullptr;
    bool _isInitialized = false;
    bool _remoteConfigLoaded = false;
    bool _isAuthenticated = false;
    std::string _appVersion;
    std::optional<std::string> _data;
    std::string _revision;                   // of the user record, as last read or written
    std::optional<std::string> _waitingSave; // the latest save made while a write runs
    bool _writing = false;
};

} // namespace Brannok
