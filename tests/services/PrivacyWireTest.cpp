/*
 * Checks what a player's game sends over the network, with and without the statistics switch.
 * PlaySession() runs one short session against a real database server with a logging proxy in
 * between, and returns the recorded requests together with the account's id and password. The two
 * cases then judge the requests by method, path and body: with statistics off each must belong to
 * the player's own services; with them on, events, reports and collector batches may be added but
 * must not name the player.
 */
#ifdef BRANNOK_HAVE_HTTPLIB

#include <regex>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "mining/AnalyticsSink.h"
#include "mining/MiningSystem.h"
#include "platform/engine/Prefs.h"
#include "platform/sdk/CouchSession.h"
#include "platform/secure/SecurePrefs.h"
#include "services/AnalyticsManager.h"
#include "services/BackendManager.h"
#include "services/LoggingProxy.h"
#include "services/NetworkedGame.h"
#include "services/PouchDbPeer.h"

namespace Brannok {
namespace {

using Testing::LoggingProxy;

constexpr const char* COLLECTOR_KEY = "0123456789abcdef0123456789abcdef";

// What one game session sent, with what it needs to judge it.
struct Wire {
    std::vector<LoggingProxy::Request> requests;
    std::string deviceId;
    std::string password;
};

// Plays a short session of a new player through the proxy: the start, a milestone, a product event, a
// non-fatal report, half a minute of play for the collector's batch and a cloud save.
Wire PlaySession(const std::string& serverHost, int serverPort, bool statisticsOn) {
    // Declared before the game so that it still takes requests while the game shuts down.
    LoggingProxy proxy(serverHost, serverPort);
    auto dir = std::make_shared<Testing::TempDir>();
    // The switch has to be in the folder before the game starts; with statistics on no settings
    // file is written here, so the game's default applies.
    if (!statisticsOn) {
        Engine::Prefs settings(dir->Path() / "settings.json");
        settings.SetInt(AnalyticsManager::ENABLED_KEY, 0);
        settings.Save();
    }
    Wire wire;
    {
        const nlohmann::json config = {{"backendUrl", proxy.Url()},
                                       {"analyticsUrl", proxy.Url() + LoggingProxy::COLLECTOR_PATH},
                                       {"analyticsKey", COLLECTOR_KEY}};
        Testing::NetworkedGame game(dir, config);
        EXPECT_TRUE(game.Session() != nullptr && game.Session()->IsReady());
        GameManager& manager = game.scene->Manager();
        game.Session()->Mining().Analytics().LogMilestone("Reach_5_mine");
        manager.LogProductEvent("use_dynamite", {});
        game.scene->Backend().Report("UIManager", "GetTaskName", "no block B999");
        game.Run("wait 31\n");
        // With statistics off no batch is expected, and waiting for one would just use up the 20
        // s.
        if (statisticsOn) {
            game.RunUntil([&] { return proxy.Count("POST", LoggingProxy::COLLECTOR_PATH) > 0; }, 20);
        }
        for (int i = 0; i < 3; ++i) {
            manager.SaveGame(); // the third is a cloud save
        }
        // The worker runs its jobs in order: once the save is written, everything before it went out.
        EXPECT_TRUE(game.RunUntil([&] { return !game.scene->Backend().IsSaving(); }, 30));
        wire.deviceId = game.scene->Backend().UserId();
    }
    // Read back from the game's folder, once the block above has closed the game.
    wire.password = Toolkit::SecurePrefs(dir->Path()).GetString(Sdk::CouchSession::PASSWORD_KEY);
    // Taken last, so requests sent while the game closed are in the list too.
    wire.requests = proxy.Requests();
    return wire;
}

// The requests a player's own services need, whatever the statistics switch says.
bool IsPlayersOwnService(const LoggingProxy::Request& request, const std::string& id) {
    const std::string board = "-leaderboard_(cave_level|rebirth_count)";
    const std::string allowed[] = {
        "GET /_session",
        "PUT /_users/org\\.couchdb\\.user(:|%3A)" + id,
        "GET /" + Sdk::CouchSession::UserDatabaseName(id),
        "GET /settings/AppVersion",
        "(GET|PUT) /users/" + id,
        "(GET|PUT) /leaderboards/" + id + board,
    };
    // The path comes with its query string and regex_match wants the whole line, so an extra
    // segment or parameter makes a request fail the list.
    const std::string line = request.method + " " + request.path;
    for (const std::string& pattern : allowed) {
        if (std::regex_match(line, std::regex(pattern))) {
            return true;
        }
    }
    return false;
}

std::set<std::string> Keys(const std::string& body) {
    std::set<std::string> keys;
    // Throws on a body that is not JSON, which fails the calling test; a set lets the callers
    // compare the field names without regard to order.
    const nlohmann::json object = nlohmann::json::parse(body);
    for (const auto& [key, value] : object.items()) {
        keys.insert(key);
    }
    return keys;
}

class PrivacyWireTest : public Testing::PreparedPeerTest {};

TEST_F(PrivacyWireTest, StatisticsOffSendsOnlyWhatThePlayersOwnServicesNeed) {
    const Wire wire = PlaySession("127.0.0.1", peer.Port(), false);
    // Checked first because the searches below mean nothing unless the real id and password were
    // read.
    ASSERT_EQ(wire.deviceId.size(), 32u);
    ASSERT_EQ(wire.password.size(), 64u);
    int saves = 0;
    for (const LoggingProxy::Request& request : wire.requests) {
        EXPECT_TRUE(IsPlayersOwnService(request, wire.deviceId)) << request.method << " " << request.path;
        const bool registration = request.path.starts_with("/_users/");
        // Compares two truths, so it fails both when the password shows up in another body and
        // when the registration lacks it.
        EXPECT_EQ(request.body.find(wire.password) != std::string::npos, registration)
            << "the password travels only to register the account: " << request.path;
        EXPECT_TRUE(request.authorized || registration) << request.path;
        saves += request.method == "PUT" && request.path == "/users/" + wire.deviceId ? 1 : 0;
    }
    // Shows that the session did reach the server, so the loop has not passed over an empty list.
    EXPECT_GE(saves, 1);
}

TEST_F(PrivacyWireTest, StatisticsOnAddsNamelessEventsReportsAndCollectorBatches) {
    const Wire wire = PlaySession("127.0.0.1", peer.Port(), true);
    int events = 0;
    int reports = 0;
    int batches = 0;
    for (const LoggingProxy::Request& request : wire.requests) {
        const std::string line = request.method + " " + request.path;
        if (line == "POST /events") {
            ++events;
            EXPECT_EQ(Keys(request.body), (std::set<std::string>{"name", "time"})) << request.body;
            EXPECT_EQ(nlohmann::json::parse(request.body)["name"], "Reach_5_mine");
        } else if (line == "POST /reports") {
            ++reports;
            EXPECT_EQ(Keys(request.body),
                      (std::set<std::string>{"screen", "step", "time", "version", "what"}));
        } else if (line == std::string("POST ") + LoggingProxy::COLLECTOR_PATH) {
            ++batches;
            EXPECT_NE(request.body.find("use_dynamite"), std::string::npos);
        } else {
            EXPECT_TRUE(IsPlayersOwnService(request, wire.deviceId)) << line;
            // Skips the id check below, since these paths may rightly hold the player's id.
            continue;
        }
        EXPECT_EQ(request.body.find(wire.deviceId), std::string::npos)
            << "statistics name no player: " << line;
    }
    EXPECT_EQ(events, 1);
    EXPECT_EQ(reports, 1);
    EXPECT_GE(batches, 1);
}

} // namespace
} // namespace Brannok

#endif
