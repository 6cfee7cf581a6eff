/*
 * Gets a Unix time from one of four sources and keeps it running on the real-time clock.
 * SendRequest picks the path: the local time or a fixed time already due is taken at once, while
 * the others start a coroutine, and the HTTP and NTP ones loop until an answer passes ReadAnswer.
 * Each path ends with Store and then onComplete, so the clock is set before the caller hears of
 * it. Store and KeepAtLeast both move the clock through SetClock, and _held decides whether an
 * earlier answer may turn it back.
 */
#include "services/ServerTimeManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/net/HttpClient.h"
#include "platform/net/SntpClient.h"
#include "services/UnixTime.h"

namespace Brannok {

// The outcome of one request, shared with the HTTP callback so a late answer never touches a freed
// coroutine frame.
struct ServerTimeManager::Pending {
    bool done = false;
    Net::HttpResponse response;
};

// The outcome of one query of the NTP servers, shared the same way.
struct ServerTimeManager::NtpPending {
    bool done = false;
    Net::SntpAnswer answer;
};

ServerTimeManager::ServerTimeManager(TimeSource source, Net::HttpClient* http, Net::SntpClient* sntp)
    : Engine::Node("ServerTimeManager"), _source(std::move(source)), _http(http), _sntp(sntp) {
    if (_source.kind == TimeSource::Kind::Url) {
        _serverUri = _source.url;
    }
}

ServerTimeManager::~ServerTimeManager() = default;

// Without a current runtime the reading is 0, so a clock set in that state stands still instead of
// failing.
double ServerTimeManager::RealtimeNow() {
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    return runtime != nullptr ? runtime->RealtimeSinceStartup() : 0.0;
}

// The cast drops the fraction: a clock set to 1000 at reading 12.4 shows 1002 at reading 15.3,
// since 2.9 s have passed.
std::int64_t ServerTimeManager::ServerTime() const {
    return _clockTime + static_cast<std::int64_t>(RealtimeNow() - _clockReading);
}

// Time and reading must change together; a new time with the old reading would count the seconds
// already elapsed a second time.
void ServerTimeManager::SetClock(std::int64_t time) {
    _clockTime = time;
    _clockReading = RealtimeNow();
}

void ServerTimeManager::Store(std::int64_t unixTime) {
    // Read before anything changes, because SetClock below alters what ServerTime() returns and
    // both the comparison and the event need the old value.
    const std::int64_t shown = ServerTime();
    _currentTime = unixTime;
    _initializationServerTime = RealtimeNow();
    _hasTime = true;
    // Only a clock that KeepAtLeast has held refuses to go back. Held and showing 5000, it stays
    // at 5000 on an answer of 4000, while _currentTime still records 4000; not held, it would drop
    // to 4000.
    if (_held && unixTime < shown) {
        Engine::Log::Warning("ServerTime: the answer " + UnixTime::ToUtcText(unixTime) +
                             " is earlier than the time the clock has already shown (" +
                             UnixTime::ToUtcText(shown) +
                             "); the clock holds there, and nothing is paid or extended for the gap");
        SetClock(shown);
    } else {
        SetClock(unixTime);
    }
    // Raised after _hasTime and the clock are set, so listeners can already rely on both; it comes
    // before the caller's onComplete.
    onTimeTrusted.Raise(shown, ServerTime());
}

void ServerTimeManager::KeepAtLeast(std::int64_t seen) {
    // Set before the early return, so that a clock already past the save's time is also kept from
    // going back when an answer arrives.
    _held = true;
    const std::int64_t now = ServerTime();
    if (now >= seen) {
        return;
    }
    // Without a trusted time this only starts the clock of offline play, which the game logs itself.
    if (_hasTime) {
        Engine::Log::Warning("ServerTime: the trusted time " + UnixTime::ToUtcText(now) +
                             " is earlier than the latest time the save has seen (" +
                             UnixTime::ToUtcText(seen) +
                             "); the clock holds there, and nothing is paid or extended for the gap");
    }
    SetClock(seen);
}

// Only NtpSequence reads this flag. Raised during a query, it stays up and cuts short the pause
// that follows if that query fails.
void ServerTimeManager::RetryNow() {
    _retryNow = true;
}

// For the local source and a fixed time already due, onComplete runs before this returns, so the
// caller must have its own state ready, such as a count of pending work, before calling.
void ServerTimeManager::SendRequest(std::function<void()> onComplete) {
    switch (_source.kind) {
    case TimeSource::Kind::Local: {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        Engine::Log::Warning("ServerTime: the local clock, chosen with --time-source local (untrusted)");
        Store(std::chrono::duration_cast<std::chrono::seconds>(now).count());
        onComplete();
        return;
    }
    case TimeSource::Kind::Fixed:
        if (RealtimeNow() < _source.answerAt) {
            StartTask(AnswerWhenDue(std::move(onComplete)));
            return;
        }
        Store(_source.fixedTime);
        onComplete();
        return;
    case TimeSource::Kind::Url:
        StartTask(RequestSequence(std::move(onComplete)));
        return;
    case TimeSource::Kind::Ntp:
        StartTask(NtpSequence(std::move(onComplete)));
        return;
    }
}

Engine::Task ServerTimeManager::RequestSequence(std::function<void()> onComplete) {
    while (true) {
        // Each try gets its own object, so done starts out false again.
        auto pending = std::make_shared<Pending>();
        // The answer is one short JSON object; anything longer is refused before it fills memory.
        constexpr std::size_t TIME_ANSWER_MAX_BYTES = 4096;
        _http->Get(
            _serverUri,
            [pending](const Net::HttpResponse& response) {
                // The response is filled in before done is set, because the waiting coroutine
                // looks at done alone.
                pending->response = response;
                pending->done = true;
            },
            TIME_ANSWER_MAX_BYTES);
        auto answered = [pending] { return pending->done; };
        co_await Engine::WaitUntil(answered);
        std::string error;
        const std::optional<std::int64_t> time = ReadAnswer(pending->response, error);
        if (!time) {
            Engine::Log::Error("ServerTime error: " + error);
            co_await Engine::WaitRealtime(1.0f);
            continue;
        }
        Store(*time);
        onComplete();
        co_return;
    }
}

Engine::Task ServerTimeManager::NtpSequence(std::function<void()> onComplete) {
    float pause = FIRST_RETRY_SECONDS;
    while (true) {
        auto pending = std::make_shared<NtpPending>();
        _sntp->Query(_source.servers, [pending](const Net::SntpAnswer& answer) {
            pending->answer = answer;
            pending->done = true;
        });
        auto answered = [pending] { return pending->done; };
        co_await Engine::WaitUntil(answered);
        std::string error;
        const std::optional<std::int64_t> time = ReadAnswer(pending->answer, error);
        if (time) {
            Engine::Log::Info(
                "ServerTime: " + pending->answer.server + " answered " + UnixTime::ToUtcText(*time) +
                " (round trip " +
                std::to_string(static_cast<int>(std::lround(pending->answer.roundTrip * 1000))) + " ms)");
            Store(*time);
            onComplete();
            co_return;
        }
        Engine::Log::Error("ServerTime error: " + error);
        // The pause is measured from the failure, not from the start of the query, so a slow query
        // does not use it up.
        const double until = RealtimeNow() + pause;
        auto due = [this, until] { return _retryNow || RealtimeNow() >= until; };
        co_await Engine::WaitUntil(due);
        // Failures in a row wait 1, 2, 4, 8, 16, 32 and 64 s, then 64 s each time. A retry during
        // the 16 s wait asks at once and makes the next wait 1 s instead of 32 s. The flag is
        // cleared only after it has been read here; left up, it would end every later pause
        // immediately.
        pause = _retryNow ? FIRST_RETRY_SECONDS : std::min(pause * 2.0f, MAX_RETRY_SECONDS);
        _retryNow = false;
    }
}

Engine::Task ServerTimeManager::AnswerWhenDue(std::function<void()> onComplete) {
    // Tested against the real-time reading, not a delay from now, so the answer comes at the same
    // reading however late the request was made.
    auto due = [this] { return RealtimeNow() >= _source.answerAt; };
    co_await Engine::WaitUntil(due);
    Store(_source.fixedTime);
    onComplete();
}

std::optional<std::int64_t> ServerTimeManager::ReadAnswer(const Net::HttpResponse& response,
                                                          std::string& error) {
    // A transport error takes precedence over the status in the message, since without a response
    // the status says nothing useful.
    if (!response.error.empty() || response.status != 200) {
        error = response.error.empty() ? "HTTP/1.1 " + std::to_string(response.status) : response.error;
        return std::nullopt;
    }
    const auto body = nlohmann::json::parse(response.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        error = "the answer is not a JSON object";
        return std::nullopt;
    }
    const auto it = body.find("unixtime");
    if (it == body.end()) {
        error = "the answer has no \"unixtime\"";
        return std::nullopt;
    }
    std::string why;
    const std::optional<std::int64_t> time = UnixTime::FromJson(*it, why);
    if (!time) {
        error = "\"unixtime\": " + why;
    }
    // When the conversion failed, Plausible passes the empty value through and leaves the message
    // set above untouched.
    return Plausible(time, error);
}

std::optional<std::int64_t> ServerTimeManager::ReadAnswer(const Net::SntpAnswer& answer, std::string& error) {
    if (!answer.ok) {
        error = answer.error;
        return std::nullopt;
    }
    std::string why;
    const std::optional<std::int64_t> time = UnixTime::FromSeconds(answer.unixTime, why);
    if (!time) {
        error = answer.server + ": " + why;
        return time;
    }
    // The reason goes to why rather than error, so that the server's name can be put in front of
    // it.
    const std::optional<std::int64_t> plausible = Plausible(time, why);
    if (!plausible) {
        error = answer.server + ": " + why;
    }
    return plausible;
}

std::optional<std::int64_t> ServerTimeManager::Plausible(std::optional<std::int64_t> time,
                                                         std::string& error) {
    // The limit itself is accepted; only earlier times are refused. An empty time skips the test,
    // so it must already carry its own error.
    if (time && *time < UnixTime::EARLIEST_TRUSTED) {
        error = "the answer " + UnixTime::ToUtcText(*time) + " is before " +
                UnixTime::ToUtcText(UnixTime::EARLIEST_TRUSTED) + ", so it is not the real time";
        return std::nullopt;
    }
    return time;
}

} // namespace Brannok
