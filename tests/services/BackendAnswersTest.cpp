/*
 * Plays the networked backend against a scripted CouchDB server that answers with wrong types,
 * huge bodies, conflicts and errors. Most tests follow one path: On scripts a route, a CouchPlayer
 * or NetworkedGame makes the calls, Settle or RunUntil lets pending work finish, and then the
 * captured log, the request counts and the player's data are examined. Failed calls must leave a
 * readable reason in the log while local play and later saves carry on. The last test needs no
 * server, as it only turns paths into addresses. All of it depends on the HTTP library, hence the
 * condition around the file.
 */
#ifdef BRANNOK_HAVE_HTTPLIB

#include <atomic>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/SaveCodec.h"
#include "platform/engine/Log.h"
#include "services/CouchPlayer.h"
#include "services/FakeCouch.h"
#include "services/NetworkedGame.h"

namespace Brannok {
namespace {

using Testing::CouchPlayer;
using Testing::FakeCouch;
using Testing::StateText;

// Streams up to a gigabyte of one JSON string's characters, never closing it, counting what went out.
FakeCouch::Handler Gigabyte(std::atomic<std::size_t>& sent) {
    // The counter is held by reference because the handler runs long after this function has
    // returned and the check reads the total afterwards.
    return [&sent](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/json", [&sent](std::size_t, httplib::DataSink& sink) {
            static const std::string chunk = "{\"Money\":\"" + std::string(64 * 1024, '9');
            // Returning false ends the transfer, either after a gigabyte or when a write fails
            // because the client has hung up. The count grows only after a successful write, so it
            // holds what the connection accepted.
            if (sent >= (std::size_t{1} << 30) || !sink.write(chunk.data(), chunk.size())) {
                return false;
            }
            sent += chunk.size();
            return true;
        });
    };
}

// What the server is made to answer, what the game does meanwhile, and what must hold afterwards. After
// every case the server answers well again and the next cloud save must arrive whole: nothing is lost.
struct HostileCase {
    const char* name;
    const char* route;
    // Builds the handler when the case runs, since the byte counter belongs to that run. Fixed
    // answers ignore the counter.
    std::function<FakeCouch::Handler(std::atomic<std::size_t>&)> answer;
    std::function<void(CouchPlayer&)> act;
    std::function<void(CouchPlayer&, const FakeCouch&, const Engine::LogCapture&, std::size_t sent)> check;
};

TEST(BackendAnswersTest, HostileAnswersAreFailedCallsWithBoundedMemoryAndNothingLost) {
    // Wraps a fixed status and body in the same shape as Gigabyte, so that both fit the answer
    // field.
    const auto answer = [](int status, const char* body) {
        return [status, body](std::atomic<std::size_t>&) { return FakeCouch::Json(status, body); };
    };
    const HostileCase cases[] = {
        {"a numeric revision in the user record", "GET /users/dev", answer(200, R"({"_rev":1,"Money":5})"),
         [](CouchPlayer& p) { p.backend->OpenSavedGame([] {}); },
         [](CouchPlayer& p, const FakeCouch&, const Engine::LogCapture& log, std::size_t) {
             // The body did hold a Money value, but a record without a usable revision is rejected
             // whole.
             EXPECT_FALSE(p.backend->Data().has_value());
             EXPECT_TRUE(log.Contains("OpenSavedGame Failed (Backend)"));
             EXPECT_TRUE(log.Contains("Backend read error: the stored document's _rev is not a string"));
         }},
        {"a numeric revision in the published version", "GET /settings/AppVersion",
         answer(200, R"({"_rev":1,"value":"9.0.0"})"),
         [](CouchPlayer& p) { p.backend->LoadAppVersion([] {}); },
         [](CouchPlayer& p, const FakeCouch&, const Engine::LogCapture& log, std::size_t) {
             // The version stays empty: 9.0.0 must not be taken from a document that failed its
             // check.
             EXPECT_EQ(p.backend->AppVersion(), "");
             EXPECT_TRUE(log.ContainsFragment("the published version was not read"));
         }},
        {"a numeric revision in a save's answer", "PUT /users/dev", answer(201, R"({"ok":true,"rev":5})"),
         [](CouchPlayer& p) { p.backend->SaveGame(StateText(10, 1)); },
         [](CouchPlayer&, const FakeCouch& server, const Engine::LogCapture& log, std::size_t) {
             // A 201 alone does not count as saved. Without a revision string the attempt has
             // failed and is repeated until the limit.
             EXPECT_EQ(server.Count("PUT /users/dev"), BackendManager::MAX_SAVE_ATTEMPTS);
             EXPECT_TRUE(log.ContainsFragment("carries no revision string (gave up after 4 attempts"));
         }},
        {"a gigabyte user record", "GET /users/dev", Gigabyte,
         [](CouchPlayer& p) { p.backend->OpenSavedGame([] {}); },
         [](CouchPlayer& p, const FakeCouch&, const Engine::LogCapture& log, std::size_t sent) {
             EXPECT_FALSE(p.backend->Data().has_value());
             EXPECT_TRUE(log.ContainsFragment("the answer is larger than 33554432 bytes"));
             // 32 shifted left by 20 is 33554432, the limit named in the log. The upper bound is
             // twice that, which leaves room for data already in the connection's buffers when the
             // client stops reading.
             EXPECT_GE(sent, std::size_t{32} << 20) << "the server did send a huge body";
             EXPECT_LT(sent, std::size_t{64} << 20) << "the transfer stopped at the limit";
         }},
        {"a conflict on every save", "PUT /users/dev", answer(409, R"({"error":"conflict"})"),
         [](CouchPlayer& p) {
             // Taken before the save so that the waits between attempts can be measured on the
             // runtime's own clock. This case settles inside act for the same reason.
             const double start = p.runtime.RealtimeSinceStartup();
             p.backend->SaveGame(StateText(10, 1));
             p.Settle();
             // 1 + 2 + 4 seconds between the four attempts.
             EXPECT_GE(p.runtime.RealtimeSinceStartup() - start, 7.0);
         },
         [](CouchPlayer&, const FakeCouch& server, const Engine::LogCapture& log, std::size_t) {
             EXPECT_EQ(server.Count("PUT /users/dev"), BackendManager::MAX_SAVE_ATTEMPTS);
             // Each refused save goes with one read of the stored record, so four attempts make
             // four reads.
             EXPECT_EQ(server.Count("GET /users/dev"), BackendManager::MAX_SAVE_ATTEMPTS);
             EXPECT_TRUE(log.ContainsFragment("the stored copy is newer (gave up after 4 attempts"));
         }},
        {"a session answer of the wrong shape", "GET /_session",
         answer(200, R"({"ok":true,"userCtx":"dev"})"),
         [](CouchPlayer& p) { EXPECT_FALSE(p.SignInAndOpen()); },
         [](CouchPlayer& p, const FakeCouch&, const Engine::LogCapture& log, std::size_t) {
             // The status is 200, yet userCtx is a text and not an object, so the sign-in must
             // fail.
             EXPECT_FALSE(p.backend->IsAuthenticated());
             EXPECT_TRUE(
                 log.Contains("SignInAnonymously encountered an error: the server's session answer has no "
                              "userCtx object"));
         }},
        {"a user record that is a list", "GET /users/dev", answer(200, R"([{"_rev":"1-a"}])"),
         [](CouchPlayer& p) { p.backend->OpenSavedGame([] {}); },
         [](CouchPlayer& p, const FakeCouch&, const Engine::LogCapture& log, std::size_t) {
             EXPECT_FALSE(p.backend->Data().has_value());
             EXPECT_TRUE(log.Contains("Backend read error: the stored document is not a JSON object"));
         }},
        {"a ranking entry with a text score", "POST /leaderboards/_find",
         answer(200, R"({"docs":[{"player":"x","score":"9"}]})"),
         [](CouchPlayer& p) { p.leaderboards->Refresh({"board"}, [] {}); },
         [](CouchPlayer& p, const FakeCouch&, const Engine::LogCapture& log, std::size_t) {
             // The score "9" is text and is not converted. The refresh fails, leaving no page for
             // the board and the rankings not current.
             EXPECT_EQ(p.leaderboards->Page("board"), nullptr);
             EXPECT_FALSE(p.leaderboards->IsCurrent());
             EXPECT_TRUE(
                 log.ContainsFragment("a ranking entry has no player id string or no whole-number score"));
         }},
        {"a server error for an event", "POST /events", answer(500, R"({"error":"x","reason":"disk full"})"),
         [](CouchPlayer& p) { p.backend->LogEvent("Reach_5_mine", 1700000000); },
         [](CouchPlayer&, const FakeCouch& server, const Engine::LogCapture& log, std::size_t) {
             EXPECT_EQ(server.Count("POST /events"), 1) << "events are not retried";
             EXPECT_TRUE(log.Contains("Backend event Reach_5_mine not logged: HTTP 500: disk full"));
         }},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own server and player, so request counts start at zero and no
        // revision or retry carries over from the case before.
        FakeCouch server;
        std::atomic<std::size_t> sent{0};
        // Scripted before the player is built, so even its first request would meet this answer.
        server.On(c.route, c.answer(sent));
        CouchPlayer player(server.Url(), FakeCouch::PLAYER, "password");
        Engine::LogCapture capture;
        c.act(player);
        player.Settle();
        c.check(player, server, capture, sent);

        server.Reset();
        // The earlier saves in the table carry 1 as their money, so finding 42 below proves that
        // this save arrived and not a late repeat of an old one.
        player.backend->SaveGame(StateText(99, 42));
        player.Settle();
        // With exceptions turned off, an empty or broken body becomes a discarded value. The
        // is_object check then fails with its message in place of a thrown parse error.
        const nlohmann::json stored =
            nlohmann::json::parse(server.LastBody("PUT /users/dev"), nullptr, false);
        ASSERT_TRUE(stored.is_object()) << "the next cloud save did not arrive";
        EXPECT_EQ(SaveCodec::FromText(stored.dump()).PlayerState.Money.Value(), 42);
    }
}

TEST(BackendAnswersTest, ErrorTextsNameTheReasonAndNeverTheCredentials) {
    FakeCouch server;
    server.On("GET /_session",
              FakeCouch::Json(401, R"({"error":"unauthorized","reason":"Name or password is incorrect."})"));
    // The conflict says the account already exists. Together with the 401 above it means the
    // password does not match, which is what the logged text must explain.
    server.On("PUT /_users/org.couchdb.user:dev", FakeCouch::Json(409, R"({"error":"conflict"})"));
    CouchPlayer player(server.Url(), FakeCouch::PLAYER, "secret-password");
    Engine::LogCapture capture;
    EXPECT_FALSE(player.SignInAndOpen());
    EXPECT_EQ(server.Count("PUT /_users/org.couchdb.user:dev"), 2)
        << "the sign-in and the read each try to register";
    EXPECT_TRUE(capture.Contains(
        "SignInAnonymously encountered an error: the account dev exists on the server but does "
        "not accept this installation's password"));
    // Scans the whole captured log, not just the expected error, so a password in an unrelated
    // line also fails the test.
    for (const Engine::LogLine& line : capture.Lines()) {
        EXPECT_EQ(line.text.find("secret-password"), std::string::npos) << line.text;
    }
    // Shows that the searched text really was in use: had the password never been sent, the scan
    // above would prove nothing.
    EXPECT_NE(server.LastBody("PUT /_users/org.couchdb.user:dev").find("secret-password"), std::string::npos)
        << "the password goes only into the registration itself";
}

TEST(BackendAnswersTest, AGameWhoseServerAnswersNumericRevisionsPlaysOnAndKeepsEveryLocalSave) {
    const std::string id = "0123456789abcdef0123456789abcdef";
    // Shared by both games below, so the second start finds the files of the first.
    auto dir = std::make_shared<Testing::TempDir>();
    // Written before the first start so that the game takes this id, which the scripted routes
    // contain.
    std::ofstream(dir->Path() / "device_id") << id << "\n";
    Engine::LogCapture capture;
    {
        FakeCouch server(id);
        server.On("GET /users/" + id, FakeCouch::Json(200, R"({"_rev":1,"PlayerState":{"Money":5}})"));
        server.On("GET /settings/AppVersion", FakeCouch::Json(200, R"({"_rev":1,"value":"9.9.9"})"));
        server.On("PUT /users/" + id, FakeCouch::Json(201, R"({"ok":true,"rev":5})"));
        server.On("GET /leaderboards/" + id + "-leaderboard_cave_level",
                  FakeCouch::Json(200, R"({"_rev":2,"score":"1"})"));
        server.On("POST /leaderboards/_find", FakeCouch::Json(200, R"({"docs":[{"player":1,"score":1}]})"));
        Testing::NetworkedGame game(dir, {{"backendUrl", server.Url()}});
        ASSERT_TRUE(game.Session() != nullptr && game.Session()->IsReady());
        EXPECT_EQ(game.scene->Backend().AppVersion(), "");
        // Differs from the 5 in the server's record, so the final check can tell the local save
        // from the server's copy.
        game.State().PlayerState.Money = 1234;
        for (int i = 0; i < 3; ++i) {
            game.scene->Manager().SaveGame();
        }
        // Allows up to 30 seconds for the repeated attempts, whose waits of 1, 2 and 4 seconds add
        // up to 7 for one save.
        EXPECT_TRUE(game.RunUntil([&] { return !game.scene->Backend().IsSaving(); }, 30));
        EXPECT_GE(server.Count("PUT /users/" + id), 1);
    }
    EXPECT_TRUE(capture.ContainsFragment("the stored document's _rev is not a string"));
    EXPECT_TRUE(capture.ContainsFragment("carries no revision string"));
    // The next start, with the server gone, plays the same save.
    Testing::NetworkedGame again(dir, {{"backendUrl", "http://127.0.0.1:9"}});
    ASSERT_TRUE(again.Session() != nullptr && again.Session()->IsReady());
    // With no usable server the value can only come from the shared directory, so the failed cloud
    // saves did not cost the local one.
    EXPECT_EQ(again.State().PlayerState.Money, 1234);
}

TEST(CouchCloudStoreTest, MapsPathsToDatabasesAndRefusesUnsafeIds) {
    Sdk::CouchSession session("http://127.0.0.1:5984/", {"dev", "pw", true}, {});
    const Sdk::CouchCloudStore store(session);
    // The collection name becomes lower case while the id keeps its case, as AppVersion shows
    // below. The slash ending the base address is not doubled.
    EXPECT_EQ(store.DocumentUrl("Users/abc123"), "http://127.0.0.1:5984/users/abc123");
    EXPECT_EQ(store.DocumentUrl("Settings/AppVersion"), "http://127.0.0.1:5984/settings/AppVersion");
    // Covers a missing or empty part, a parent step, a third part, a digit in the collection name,
    // a query and an id starting with an underscore, which CouchDB reserves. A refused path gives
    // an empty address.
    for (const char* path : {"", "Users", "Users/", "/abc", "Users/../x", "Users/a/b", "Us3rs/a",
                             "Users/a?b=1", "Users/_design"}) {
        EXPECT_EQ(store.DocumentUrl(path), "") << path;
    }
    // The name is spelled as the hexadecimal codes of its characters: a is 61 and b is 62.
    EXPECT_EQ(Sdk::CouchSession::UserDatabaseName("ab"), "userdb-6162");
}

} // namespace
} // namespace Brannok

#endif
