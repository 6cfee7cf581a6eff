#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Node.h"
#include "platform/engine/Task.h"
#include "services/TimeSource.h"

namespace Net {
class HttpClient;
}

namespace Brannok {

// The trusted clock: a Unix time taken once at launch plus the real time elapsed since. With a time
// service the request is retried every real second until it answers; without one the source is the
// local clock (logged once as untrusted) or a fixed time.
class ServerTimeManager : public Engine::Node, public Singleton<ServerTimeManager> {
public:
    // Uses the source; http is needed only for a Url source and must outlive this manager.
    ServerTimeManager(TimeSource source, Net::HttpClient* http);
    ~ServerTimeManager() override;

    // Starts getting the time; onComplete runs once, after the first answer is stored.
    void SendRequest(std::function<void()> onComplete);
    // Unix seconds now: the stored answer plus the whole real seconds elapsed since it arrived.
    int ServerTime() const;
    // True once an answer has been stored.
    bool HasTime() const { return _hasTime; }
    // The Unix time of the stored answer (0 before the first).
    int CurrentTime() const { return _currentTime; }
    // The real-time clock reading taken when the answer arrived.
    double InitializationServerTime() const { return _initializationServerTime; }
    // The time service's endpoint, empty for the local and fixed sources.
    const std::string& ServerUri() const { return _serverUri; }

private:
    struct Pending;

    Engine::Task RequestSequence(std::function<void()> onComplete);
    void Store(std::int64_t unixTime);
    static double RealtimeNow();

    TimeSource _source;
    Net::HttpClient* _http;
    std::string _serverUri;
    int _currentTime = 0;
    double _initializationServerTime = 0;
    bool _hasTime = false;
};

} // namespace Brannok
