#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/sdk/JsonLinesFile.h"

namespace Engine {
class Prefs;
}
namespace Net {
class HttpClient;
}

namespace Brannok {

class AnalyticsSink;
class BackendManager;
class GameManager;

// The game's product analytics: every event, with its properties, becomes one JSON line
// {"time": unix, "event": id, "properties": {...}} in `analytics.jsonl` of the data folder (moved to
// `analytics.1.jsonl` when it would pass the size limit; both readable by the player only). With a
// collector address and its key, events are also sent in batches over HTTP. Lines carry no player or
// device identifier. The player can switch it all off in the settings; the choice is kept in the
// preferences, and the backend asks the same switch before it sends a milestone or a report.
class AnalyticsManager : public Engine::Node, public Singleton<AnalyticsManager> {
public:
    // Property list of one event, in the order given; values are typed when written (see PropertyValue).
    using Properties = std::vector<std::pair<std::string, std::string>>;
    // The preferences key of the on/off choice.
    static constexpr const char* ENABLED_KEY = "analytics_enabled";
    // Seconds between two batches sent to the collector.
    static constexpr float SEND_INTERVAL = 30.0f;
    // Events in one batch at most; more are kept for the next one.
    static constexpr std::size_t MAX_BATCH = 100;
    // Events kept for the collector at most while it cannot be reached (the oldest go first).
    static constexpr std::size_t MAX_WAITING = 1000;

    // Where the events go.
    struct Settings {
        std::filesystem::path file;               // the JSON-lines file
        std::uintmax_t rotateBytes = 1024 * 1024; // size limit of the file
        std::string collectorUrl;                 // the "analyticsUrl" setting; empty sends nothing
        std::string collectorKey;                 // the "analyticsKey" setting
        std::function<std::int64_t()> now = [] { return std::int64_t{0}; }; // Unix seconds of a line
    };

    // Uses the preferences for the on/off choice and http for the collector (may be null without one);
    // both must outlive the manager.
    AnalyticsManager(Settings settings, Engine::Prefs& prefs, Net::HttpClient* http);

    // Logs one event without properties.
    void Event(const std::string& id);
    // Logs one event with its properties.
    void Event(const std::string& id, const Properties& properties);
    // True unless the player switched analytics off.
    bool IsEnabled() const;
    // Switches analytics on or off and keeps the choice (switching off drops unsent events).
    void SetEnabled(bool enabled);
    // Logs every product event of the game manager and every milestone of the sink (which the backend
    // also keeps, one document each, while the switch is on); the subscriptions live as long as this
    // manager.
    void Route(GameManager& gameManager, AnalyticsSink& milestones, BackendManager& backend);
    // Sends a batch to the collector every SEND_INTERVAL seconds.
    void Update(float dt) override;

    // A property's JSON value: whole numbers as integers, "true"/"false" (any case) as booleans, anything
    // else as the string.
    static nlohmann::json PropertyValue(const std::string& text);

private:
    void Append(const nlohmann::json& line);
    void SendBatch();

    Settings _settings;
    Engine::Prefs& _prefs;
    Net::HttpClient* _http;
    bool _sendsBatches = false;
    bool _sending = false;
    float _sinceSent = 0;
    std::vector<nlohmann::json> _waiting;
    Sdk::JsonLinesFile _lines;
    Engine::SubscriptionBag _routes;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // a late HTTP answer checks it first
};

} // namespace Brannok
