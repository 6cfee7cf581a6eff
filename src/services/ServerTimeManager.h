#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/engine/Task.h"
#include "services/TimeSource.h"

namespace Net {
class HttpClient;
class SntpClient;
struct HttpResponse;
struct SntpAnswer;
} // namespace Net

namespace Brannok {

// The trusted clock: a Unix time answered once plus the real (monotonic) time elapsed since, never the
// device's wall clock. NTP servers are asked in turn until one answers with a reply that passes the
// checks, retried after 1 s, then 2, 4 ... up to 64 s between tries; a time service is asked every real
// second until it answers with a JSON object whose `unixtime` is a Unix time (every other answer is an
// error like a failed connection). An answer before UnixTime::EARLIEST_TRUSTED is an error too. The fixed
// source answers at once or, for a replay, once the real-time clock reaches the reading the recorded session
// got its answer at; the local clock is logged as untrusted.
//
// The clock only moves forward: KeepAtLeast holds it at the latest time a save has seen, and an answer
// earlier than the time the clock already showed is logged and changes nothing. Until an answer arrives
// the clock runs from what it was given (the real-time clock reading at first, the save's time once the
// game plays offline), so play goes on, and the answer is still asked for in the background.
class ServerTimeManager : public Engine::Node, public Singleton<ServerTimeManager> {
public:
    // Seconds before NTP servers are asked again after a failed try; it doubles after each one.
    static constexpr float FIRST_RETRY_SECONDS = 1.0f;
    // The longest pause between two tries of the NTP servers.
    static constexpr float MAX_RETRY_SECONDS = 64.0f;

    // Uses the source; http is needed only for a Url source and sntp only for an Ntp source, and both
    // must outlive this manager.
    ServerTimeManager(TimeSource source, Net::HttpClient* http, Net::SntpClient* sntp = nullptr);
    ~ServerTimeManager() override;

    // Starts getting the time; onComplete runs once, after the first answer is in use.
    void SendRequest(std::function<void()> onComplete);
    // Unix seconds now: the clock's time plus the whole real seconds elapsed since it was set (64 bits;
    // a saved 32-bit field takes it through UnixTime::ToSaved).
    std::int64_t ServerTime() const;
    // True once a trusted answer is in use.
    bool HasTime() const { return _hasTime; }
    // The Unix time of the answer (0 before the first), as it came.
    std::int64_t CurrentTime() const { return _currentTime; }
    // The real-time clock reading taken when the answer arrived.
    double InitializationServerTime() const { return _initializationServerTime; }
    // The time service's endpoint, empty for the other sources.
    const std::string& ServerUri() const { return _serverUri; }
    // Where the time comes from.
    const TimeSource& Source() const { return _source; }

    // The clock never shows less than `seen` from now on (the latest time a loaded save has seen): when it
    // shows less, it is set to `seen` and runs on from there, and with a trusted answer that is logged.
    // Also makes a later answer earlier than what the clock shows change nothing.
    void KeepAtLeast(std::int64_t seen);
    // Asks again as soon as the try running ends (at once when none runs) and starts the pauses anew.
    void RetryNow();

    // Raised once, when the first answer is in use, with what the clock showed just before and what it
    // shows now (the same when the answer was earlier and the clock holds).
    Engine::Event<std::int64_t, std::int64_t> onTimeTrusted;

private:
    struct Pending;
    struct NtpPending;

    Engine::Task RequestSequence(std::function<void()> onComplete);
    Engine::Task NtpSequence(std::function<void()> onComplete);
    Engine::Task AnswerWhenDue(std::function<void()> onComplete);
    static std::optional<std::int64_t> ReadAnswer(const Net::HttpResponse& response, std::string& error);
    static std::optional<std::int64_t> ReadAnswer(const Net::SntpAnswer& answer, std::string& error);
    // The time, unless it lies before any real answer could (then nothing, with the reason in `error`).
    static std::optional<std::int64_t> Plausible(std::optional<std::int64_t> time, std::string& error);
    void Store(std::int64_t unixTime);
    void SetClock(std::int64_t time);
    static double RealtimeNow();

    TimeSource _source;
    Net::HttpClient* _http;
    Net::SntpClient* _sntp;
    std::string _serverUri;
    std::int64_t _currentTime = 0;
    double _initializationServerTime = 0;
    // The clock: ServerTime is _clockTime plus the whole seconds since _clockReading.
    std::int64_t _clockTime = 0;
    double _clockReading = 0;
    bool _hasTime = false;
    bool _held = false;
    bool _retryNow = false;
};

} // namespace Brannok
