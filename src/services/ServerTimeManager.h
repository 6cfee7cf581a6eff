#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Node.h"
#include "platform/engine/Task.h"
#include "services/TimeSource.h"

namespace Net {
class HttpClient;
struct HttpResponse;
} // namespace Net

namespace Brannok {

// The trusted clock: a Unix time taken once at launch plus the real time elapsed since. With a time
// service the request is retried every real second until it answers with a JSON object whose
// `unixtime` is a Unix time (every other answer is an error like a failed connection); without one the
// source is the local clock (logged once as untrusted) or a fixed time, answered at once or, for a replay,
// once the real-time clock reaches the reading the recorded session got its answer at.
class ServerTimeManager : public Engine::Node, public Singleton<ServerTimeManager> {
public:
    // Uses the source; http is needed only for a Url source and must outlive this manager.
    ServerTimeManager(TimeSource source, Net::HttpClient* http);
    ~ServerTimeManager() override;

    // Starts getting the time; onComplete runs once, after the first answer is stored.
    void SendRequest(std::function<void()> onComplete);
    // Unix seconds now: the stored answer plus the whole real seconds elapsed since it arrived (64 bits;
    // a saved 32-bit field takes it through UnixTime::ToSaved).
    std::int64_t ServerTime() const;
    // True once an answer has been stored.
    bool HasTime() const { return _hasTime; }
    // The Unix time of the stored answer (0 before the first).
    std::int64_t CurrentTime() const { return _currentTime; }
    // The real-time clock reading taken when the answer arrived.
    double InitializationServerTime() const { return _initializationServerTime; }
    // The time service's endpoint, empty for the local and fixed sources.
    const std::string& ServerUri() const { return _serverUri; }

private:
    struct Pending;

    Engine::Task RequestSequence(std::function<void()> onComplete);
    Engine::Task AnswerWhenDue(std::function<void()> onComplete);
    static std::optional<std::int64_t> ReadAnswer(const Net::HttpResponse& response, std::string& error);
    void Store(std::int64_t unixTime);
    static double RealtimeNow();

    TimeSource _source;
    Net::HttpClient* _http;
    std::string _serverUri;
    std::int64_t _currentTime = 0;
    double _initializationServerTime = 0;
    bool _hasTime = false;
};

} // namespace Brannok
