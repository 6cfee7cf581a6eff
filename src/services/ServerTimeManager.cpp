#include "services/ServerTimeManager.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/net/HttpClient.h"
#include "services/UnixTime.h"

namespace Brannok {

// The outcome of one request, shared with the HTTP callback so a late answer never touches a freed
// coroutine frame.
struct ServerTimeManager::Pending {
    bool done = false;
    Net::HttpResponse response;
};

ServerTimeManager::ServerTimeManager(TimeSource source, Net::HttpClient* http)
    : Engine::Node("ServerTimeManager"), _source(std::move(source)), _http(http) {
    if (_source.kind == TimeSource::Kind::Url) {
        _serverUri = _source.url;
    }
}

ServerTimeManager::~ServerTimeManager() = default;

double ServerTimeManager::RealtimeNow() {
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    return runtime != nullptr ? runtime->RealtimeSinceStartup() : 0.0;
}

std::int64_t ServerTimeManager::ServerTime() const {
    return _currentTime + static_cast<std::int64_t>(RealtimeNow() - _initializationServerTime);
}

void ServerTimeManager::Store(std::int64_t unixTime) {
    _currentTime = unixTime;
    _initializationServerTime = RealtimeNow();
    _hasTime = true;
}

void ServerTimeManager::SendRequest(std::function<void()> onComplete) {
    switch (_source.kind) {
    case TimeSource::Kind::Local: {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        Engine::Log::Warning("ServerTime: no time service configured, using the local clock (untrusted)");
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
    }
}

Engine::Task ServerTimeManager::RequestSequence(std::function<void()> onComplete) {
    while (true) {
        auto pending = std::make_shared<Pending>();
        // The answer is one short JSON object; anything longer is refused before it fills memory.
        constexpr std::size_t TIME_ANSWER_MAX_BYTES = 4096;
        _http->Get(
            _serverUri,
            [pending](const Net::HttpResponse& response) {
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

Engine::Task ServerTimeManager::AnswerWhenDue(std::function<void()> onComplete) {
    auto due = [this] { return RealtimeNow() >= _source.answerAt; };
    co_await Engine::WaitUntil(due);
    Store(_source.fixedTime);
    onComplete();
}

std::optional<std::int64_t> ServerTimeManager::ReadAnswer(const Net::HttpResponse& response,
                                                          std::string& error) {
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
    return time;
}

} // namespace Brannok
