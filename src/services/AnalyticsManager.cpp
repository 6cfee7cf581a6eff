/*
 * Writes each game event as a JSON line to a local file and, when a collector is configured, also
 * sends it over HTTP in batches. Route feeds product events and milestones into Event, which
 * appends the line and queues a copy in _waiting. Update calls SendBatch at a fixed interval, with
 * one request out at a time. While the player has analytics switched off, Event neither writes nor
 * queues.
 */
#include "services/AnalyticsManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/Config.h"
#include "core/GameManager.h"
#include "mining/AnalyticsSink.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/net/HttpClient.h"
#include "services/BackendManager.h"

namespace Brannok {

namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// _lines reads the member _settings, since the parameter has been moved from by then; _settings
// must therefore stay declared before _lines in the class.
AnalyticsManager::AnalyticsManager(Settings settings, Engine::Prefs& prefs, Net::HttpClient* http)
    : Engine::Node("AnalyticsManager"), _settings(std::move(settings)), _prefs(prefs), _http(http),
      _lines(_settings.file, _settings.rotateBytes) {
    if (_settings.collectorUrl.empty()) {
        return;
    }
    if (!Config::IsValidAnalyticsKey(_settings.collectorKey) || _http == nullptr) {
        Engine::Log::Warning(
            "Analytics: analyticsUrl is set but the setting analyticsKey is not; events stay "
            "in analytics.jsonl");
        return;
    }
    // Set only with a URL, a valid key and a client present, which is why SendBatch can use _http
    // without a null check.
    _sendsBatches = true;
}

// A number counts only if the whole text is consumed: "42" becomes 42, while "42%", "3.5" and
// values too large for 64 bits stay text. "TRUE" becomes true whatever its case, and an empty text
// stays a string.
nlohmann::json AnalyticsManager::PropertyValue(const std::string& text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, code] = std::from_chars(text.data(), end, number);
    if (!text.empty() && code == std::errc() && ptr == end) {
        return number;
    }
    const std::string lower = Lower(text);
    if (lower == "true" || lower == "false") {
        return lower == "true";
    }
    return text;
}

bool AnalyticsManager::IsEnabled() const {
    // The default of 1 means analytics is on until the preference says otherwise.
    return _prefs.GetInt(ENABLED_KEY, 1) != 0;
}

void AnalyticsManager::SetEnabled(bool enabled) {
    _prefs.SetInt(ENABLED_KEY, enabled ? 1 : 0);
    _prefs.Save();
    if (!enabled) {
        // Drops events not yet handed to a request; lines already in the file stay there.
        _waiting.clear();
    }
}

void AnalyticsManager::Event(const std::string& id) {
    Event(id, {});
}

void AnalyticsManager::Event(const std::string& id, const Properties& properties) {
    if (!IsEnabled()) {
        return;
    }
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : properties) {
        values[key] = PropertyValue(value);
    }
    nlohmann::ordered_json line = {{"time", _settings.now()}, {"event", id}, {"properties", values}};
    const nlohmann::json plain = nlohmann::json::parse(line.dump());
    Append(line);
    if (_sendsBatches) {
        // A full queue gives up its oldest event, which bounds memory while the collector can't be
        // reached; the file has its line already.
        if (_waiting.size() >= MAX_WAITING) {
            _waiting.erase(_waiting.begin());
        }
        _waiting.push_back(plain);
    }
}

void AnalyticsManager::Append(const nlohmann::json& line) {
    std::string error;
    if (!_lines.Append(line, error)) {
        // A failed write is only logged, so the event can still be queued for sending.
        Engine::Log::Warning("Analytics: " + error);
    }
}

// Each call adds further subscriptions, so calling it twice would record every event twice. The
// milestone handler keeps a reference to the backend, which must outlive the routes.
void AnalyticsManager::Route(GameManager& gameManager, AnalyticsSink& milestones, BackendManager& backend) {
    _routes.Add(gameManager.onProductEvent.Subscribe(
        [this](const std::string& name, const GameManager::AnalyticsProperties& properties) {
            Event(name, properties);
        }));
    _routes.Add(milestones.onMilestone.Subscribe([this, &backend](const std::string& name) {
        Event(name);
        backend.LogEvent(name, _settings.now());
    }));
}

void AnalyticsManager::Update(float dt) {
    Engine::Node::Update(dt);
    _sinceSent += dt;
    if (_sinceSent < SEND_INTERVAL) {
        return;
    }
    _sinceSent = 0;
    SendBatch();
}

void AnalyticsManager::SendBatch() {
    // Events stay queued while their request is out, so a second request at that time would send
    // the same ones again.
    if (!_sendsBatches || _sending || _waiting.empty()) {
        return;
    }
    const std::size_t count = std::min(_waiting.size(), MAX_BATCH);
    nlohmann::json events = nlohmann::json::array();
    for (std::size_t i = 0; i < count; ++i) {
        events.push_back(_waiting[i]);
    }
    const nlohmann::json batch = {{"api_key", _settings.collectorKey}, {"events", std::move(events)}};
    // Set before Send, so that a response delivered during the call itself can still clear it.
    _sending = true;
    _http->Send(Net::HttpRequest::Json("POST", _settings.collectorUrl, batch.dump()),
                [this, count, alive = std::weak_ptr<bool>(_alive)](const Net::HttpResponse& response) {
                    // The response may arrive after this manager is gone; the expired token is
                    // checked before any member is touched.
                    if (alive.expired()) {
                        return;
                    }
                    // Cleared on failure too, or no later batch would ever go out.
                    _sending = false;
                    if (!response.ok()) {
                        Engine::Log::Warning("Analytics: batch not sent (" +
                                             (response.error.empty()
                                                  ? "HTTP " + std::to_string(response.status)
                                                  : response.error) +
                                             "); it is tried again");
                        // Nothing is erased on this path, so events still queued go out with a
                        // later batch.
                        return;
                    }
                    const std::size_t sent = std::min(count, _waiting.size());
                    _waiting.erase(_waiting.begin(), _waiting.begin() + static_cast<std::ptrdiff_t>(sent));
                });
}

} // namespace Brannok
