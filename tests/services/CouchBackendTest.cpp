/*
 * Runs the game's cloud managers against a pouchdb-server and checks both ends: what the player's
 * side reports through callbacks and log lines, and what the server holds afterwards, read as the
 * admin. A test builds one or more CouchPlayer installations on the fixture's peer, queues work on
 * their managers and lets Settle run frames until the worker is idle; a check made before that
 * would see unfinished writes. StateText takes play time first and money second: play time decides
 * which copy wins a conflict, and the money marks whose write the server kept.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/SaveCodec.h"
#include "platform/engine/Log.h"
#include "services/CouchPlayer.h"
#include "services/PouchDbPeer.h"

namespace Brannok {
namespace {

using Testing::CouchPlayer;
using Testing::StateText;

// The id is both the account name under /_users and the name of the save document, so server paths
// are built straight from it.
constexpr const char* ALICE = "a11ce000000000000000000000000001";
constexpr const char* BOB = "b0b00000000000000000000000000002";
constexpr const char* ALICE_PASSWORD = "alice-password-kept-in-her-encrypted-store";
constexpr const char* BOB_PASSWORD = "bob-password-kept-in-his-encrypted-store";
// Score documents are named player, dash, board, so Alice's is her id followed by
// "-leaderboard_cave_level".
constexpr const char* CAVE_BOARD = "leaderboard_cave_level";

// Captured lines that start with the text.
int CountStarting(const Engine::LogCapture& capture, const std::string& start) {
    // Matches the start of a line because the rest varies, such as the wait before the next retry.
    int count = 0;
    for (const Engine::LogLine& line : capture.Lines()) {
        count += line.text.starts_with(start) ? 1 : 0;
    }
    return count;
}

// A pouchdb-server with an admin, prepared by scripts/backend-setup.sh.
class CouchBackendTest : public Testing::PreparedPeerTest {
protected:
    // The server's copy of a document, read as the admin; null when there is none.
    nlohmann::json Stored(const std::string& path) const {
        // A response that is not ok becomes a null value, so callers test is_object() to tell
        // whether the document exists.
        const Net::HttpResponse response = peer.Send("GET", path);
        return response.ok() ? nlohmann::json::parse(response.body) : nlohmann::json();
    }

    // The money of a user record as the server has it.
    int StoredMoney(const std::string& id, const std::string& database = "users") const {
        nlohmann::json document = Stored("/" + database + "/" + id);
        EXPECT_TRUE(document.is_object()) << "no record " << id;
        // _id and _rev are the server's own bookkeeping fields; without them the rest is the save
        // text that SaveCodec reads.
        document.erase("_id");
        document.erase("_rev");
        return document.is_object() ? SaveCodec::FromText(document.dump()).PlayerState.Money.Value() : -1;
    }
};

TEST_F(CouchBackendTest, APlayerRegistersOnFirstContactAndSignsInAfterwards) {
    ASSERT_TRUE(peer.Send("PUT", "/settings/AppVersion", R"({"value":"1.10.0"})").ok());
    Engine::LogCapture capture;
    {
        CouchPlayer alice(peer.Url(), ALICE, ALICE_PASSWORD);
        int callbacks = 0;
        // Queued ahead of the sign-in. Its callback waits for the frames that SignInAndOpen runs,
        // hence 0 right after the call and 1 later.
        alice.backend->LoadAppVersion([&] { ++callbacks; });
        EXPECT_EQ(callbacks, 0) << "a server call must not complete on the calling frame";
        EXPECT_TRUE(alice.SignInAndOpen());
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(alice.backend->AppVersion(), "1.10.0");
        EXPECT_FALSE(alice.backend->Data().has_value()); // first launch: no record yet
        // The words "registered now" mark the first contact; the second run below must log the
        // same line without them.
        EXPECT_TRUE(capture.Contains(std::string("User signed in successfully: ") + ALICE +
                                     ", registered now (" + ALICE + ")"));
        EXPECT_TRUE(Stored(std::string("/_users/org.couchdb.user:") + ALICE).is_object());

        alice.backend->SaveGame(StateText(50, 7));
        EXPECT_TRUE(alice.backend->IsSaving());
        alice.Settle();
        // CouchDB refuses an update that lacks the current revision, so money 8 on the server
        // shows that the manager kept the revision returned by the first write.
        alice.backend->SaveGame(StateText(60, 8)); // carries the revision of the first write
        alice.Settle();
        EXPECT_EQ(capture.Count("Save Game CLOUD (Backend) Completed"), 2);
        EXPECT_EQ(StoredMoney(ALICE), 8);
    }
    // From here the capture holds the second run's lines, so the sign-in line checked next cannot
    // come from the first.
    capture.Clear();
    // This installation has its own new scratch folder, so the save it opens has to come from the
    // server.
    CouchPlayer nextRun(peer.Url(), ALICE, ALICE_PASSWORD);
    ASSERT_TRUE(nextRun.SignInAndOpen());
    EXPECT_TRUE(capture.Contains(std::string("User signed in successfully: ") + ALICE + " (" + ALICE + ")"));
    ASSERT_TRUE(nextRun.backend->Data().has_value());
    EXPECT_EQ(SaveCodec::FromText(*nextRun.backend->Data()).PlayerState.Money, 8);
    for (const Engine::LogLine& line : capture.Lines()) {
        EXPECT_EQ(line.text.find(ALICE_PASSWORD), std::string::npos) << line.text;
    }
}

// Tries to get at Alice's documents as Bob with his own valid account, with no account, and as an
// installation with her id but another password. Afterwards her records must be as she left them
// and her next save must still go through.
TEST_F(CouchBackendTest, NoPlayerCanOverwriteAnotherPlayersSaveOrScore) {
    CouchPlayer alice(peer.Url(), ALICE, ALICE_PASSWORD);
    CouchPlayer bob(peer.Url(), BOB, BOB_PASSWORD);
    ASSERT_TRUE(alice.SignInAndOpen());
    ASSERT_TRUE(bob.SignInAndOpen());
    alice.backend->SaveGame(StateText(100, 1));
    alice.leaderboards->Submit(CAVE_BOARD, 5);
    alice.Settle();
    bob.backend->SaveGame(StateText(10, 2));
    bob.Settle();

    // Bob's installation, worked from outside the game, aims at Alice's documents.
    const Sdk::CloudStore::WriteResult overwrite =
        bob.store.Write(std::string("Users/") + ALICE, StateText(999, 666), "");
    EXPECT_FALSE(overwrite.ok);
    EXPECT_FALSE(overwrite.transient) << "a refusal is final: it is not tried again";
    // 403 is a refusal of this user; a 409 would be a mere revision conflict, which a writer
    // holding the right revision could get past.
    EXPECT_NE(overwrite.error.find("HTTP 403"), std::string::npos) << overwrite.error;
    const std::string aliceScore = std::string("/leaderboards/") + ALICE + "-" + CAVE_BOARD;
    // The forged scores carry the current revision, so a conflict cannot be what stops them.
    const std::string rev = Stored(aliceScore)["_rev"];
    // Bob tries the document both ways, naming Alice as its player and then himself; neither may
    // pass.
    for (const char* owner : {ALICE, BOB}) {
        const nlohmann::json forged = {{"_rev", rev}, {"player", owner}, {"board", CAVE_BOARD}, {"score", 1}};
        EXPECT_EQ(peer.SendAs(BOB, BOB_PASSWORD, "PUT", aliceScore, forged.dump()).status, 403) << owner;
    }
    // With no credentials the answer is 401, since nobody is signed in to be forbidden.
    EXPECT_EQ(peer.SendAs("", "", "PUT", std::string("/users/") + ALICE, StateText(1, 1)).status, 401);

    // An installation that copied Alice's device id but not her encrypted store cannot become her.
    Engine::LogCapture capture;
    CouchPlayer impostor(peer.Url(), ALICE, "another-password");
    EXPECT_FALSE(impostor.SignInAndOpen());
    EXPECT_TRUE(capture.ContainsFragment("does not accept this installation's password"));
    impostor.backend->SaveGame(StateText(5000, 777));
    impostor.Settle();
    EXPECT_EQ(CountStarting(capture, "Save Game CLOUD (Backend) Failed: "), 1) << "refused once, not retried";

    // Alice's own save had money 1; 666 would be Bob's write and 777 the impostor's.
    EXPECT_EQ(StoredMoney(ALICE), 1);
    EXPECT_EQ(Stored(aliceScore)["score"], 5);
    alice.backend->SaveGame(StateText(120, 3)); // Alice herself plays on undisturbed
    alice.Settle();
    EXPECT_EQ(StoredMoney(ALICE), 3);
    EXPECT_EQ(StoredMoney(BOB), 2);
}

TEST_F(CouchBackendTest, ALostRaceCostsOneConflictAndTheLongerPlayedCopyStays) {
    // Two installations of one player (a copied data folder): the same account on both.
    CouchPlayer first(peer.Url(), ALICE, ALICE_PASSWORD);
    CouchPlayer second(peer.Url(), ALICE, ALICE_PASSWORD);
    ASSERT_TRUE(first.SignInAndOpen());
    first.backend->SaveGame(StateText(100, 1));
    first.Settle();
    // The second installation opens after the first has saved, so it holds the current revision.
    // Its write at 300 s then leaves the first with an outdated one.
    ASSERT_TRUE(second.SignInAndOpen());
    second.backend->SaveGame(StateText(300, 2)); // the other installation played longer
    second.Settle();

    Engine::LogCapture capture;
    // All three play times are below the cloud's 300 s, so the cloud copy stays each time. The
    // first save alone meets the conflict; the next two are settled by play time, giving one
    // conflict line and three "kept" lines.
    for (float played : {150.0f, 160.0f, 170.0f}) { // three cloud saves from the stale revision
        first.backend->SaveGame(StateText(played, 3));
        first.Settle();
    }
    EXPECT_EQ(capture.Count(
                  "Save Game CLOUD (Backend): the cloud copy was changed elsewhere; comparing play times"),
              1);
    EXPECT_EQ(capture.Count("Save Game CLOUD (Backend) kept the cloud copy: it has more play time"), 3);
    EXPECT_EQ(StoredMoney(ALICE), 2);

    // 400 s beats 300 s. The conflict count stays at 1, so this write already went out with the
    // right revision.
    first.backend->SaveGame(StateText(400, 4)); // now this one has played longer: written at once
    first.Settle();
    EXPECT_EQ(capture.Count(
                  "Save Game CLOUD (Backend): the cloud copy was changed elsewhere; comparing play times"),
              1);
    EXPECT_EQ(capture.Count("Save Game CLOUD (Backend) Completed"), 1);
    EXPECT_EQ(StoredMoney(ALICE), 4);
}

TEST_F(CouchBackendTest, WithAPerUserDatabaseTheSaveLivesWhereOnlyItsPlayerReadsIt) {
    // What CouchDB's couch_peruser makes for a new account, made here by hand.
    const std::string database = Sdk::CouchSession::UserDatabaseName(ALICE);
    ASSERT_TRUE(peer.Send("PUT", "/" + database).ok());
    // A members list that names Alice closes the database to other users except admins. Empty
    // lists are written as json::array() because empty braces would become null.
    const nlohmann::json security = {
        {"admins", {{"names", nlohmann::json::array()}, {"roles", nlohmann::json::array()}}},
        {"members", {{"names", {ALICE}}, {"roles", nlohmann::json::array()}}}};
    ASSERT_TRUE(peer.Send("PUT", "/" + database + "/_security", security.dump()).ok());

    CouchPlayer alice(peer.Url(), ALICE, ALICE_PASSWORD);
    CouchPlayer bob(peer.Url(), BOB, BOB_PASSWORD);
    ASSERT_TRUE(alice.SignInAndOpen());
    ASSERT_TRUE(bob.SignInAndOpen());
    EXPECT_EQ(alice.session.UserDatabase(), database);
    EXPECT_EQ(bob.session.UserDatabase(), "") << "Bob's server keeps no database of his own: he uses users";
    alice.backend->SaveGame(StateText(100, 9));
    alice.Settle();
    EXPECT_EQ(StoredMoney(ALICE, database), 9);
    // The save must be in one place: the shared users database gets no copy.
    EXPECT_FALSE(Stored(std::string("/users/") + ALICE).is_object());
    const std::string path = "/" + database + "/" + ALICE;
    EXPECT_FALSE(peer.SendAs(BOB, BOB_PASSWORD, "GET", path).ok());
    EXPECT_FALSE(peer.SendAs("", "", "GET", path).ok());

    // A later run has to find the per-user database again and read the save from it.
    CouchPlayer nextRun(peer.Url(), ALICE, ALICE_PASSWORD);
    ASSERT_TRUE(nextRun.SignInAndOpen());
    ASSERT_TRUE(nextRun.backend->Data().has_value());
    EXPECT_EQ(SaveCodec::FromText(*nextRun.backend->Data()).PlayerState.Money, 9);
}

TEST_F(CouchBackendTest, TheSetupScriptRunsAgainWithoutChangingWhatItMade) {
    const nlohmann::json before = Stored("/leaderboards/_design/brannok");
    ASSERT_EQ(peer.RunSetup(), 0) << peer.SetupOutput();
    EXPECT_NE(peer.SetupOutput().find("backend-setup: done"), std::string::npos);
    for (const char* database : {"users", "leaderboards", "events", "reports", "settings"}) {
        const nlohmann::json validation = Stored(std::string("/") + database + "/_design/brannok");
        ASSERT_TRUE(validation.is_object()) << database;
        EXPECT_TRUE(validation["validate_doc_update"].is_string()) << database;
    }
    // Compares the function's text and not the whole document, so a new revision number alone
    // would not fail the test.
    EXPECT_EQ(Stored("/leaderboards/_design/brannok")["validate_doc_update"], before["validate_doc_update"]);
    const nlohmann::json indexes = Stored("/leaderboards/_index");
    // Counted by name, because the list can hold other indexes too, such as the built-in one; a
    // second run must neither drop nor double this one.
    int rankingIndexes = 0;
    for (const nlohmann::json& index : indexes["indexes"]) {
        rankingIndexes += index["name"] == "by-board-score" ? 1 : 0;
    }
    EXPECT_EQ(rankingIndexes, 1);
}

TEST_F(CouchBackendTest, AServerStoppedMidRunIsLoggedAndTheNextCloudSaveTriesAgain) {
    CouchPlayer alice(peer.Url(), ALICE, ALICE_PASSWORD);
    ASSERT_TRUE(alice.SignInAndOpen());
    alice.backend->LogEvent("Reach_5_mine", 1700000000);
    alice.Settle();
    const auto events = Stored("/events/_all_docs?include_docs=true");
    int found = 0;
    for (const nlohmann::json& row : events["rows"]) {
        // _all_docs lists design documents as well, and the setup script puts one in this
        // database.
        if (row["id"].get<std::string>().starts_with("_design/")) {
            continue;
        }
        ++found;
        nlohmann::json doc = row["doc"];
        doc.erase("_id");
        doc.erase("_rev");
        // Comparing the whole remaining document shows that an event carries its name and time and
        // nothing else, such as a player id.
        EXPECT_EQ(doc, nlohmann::json::parse(R"({"name":"Reach_5_mine","time":1700000000})"));
    }
    EXPECT_EQ(found, 1);

    peer.Stop();
    Engine::LogCapture capture;
    alice.backend->SaveGame(StateText(10, 1));
    int callbacks = 0;
    alice.backend->OpenSavedGame([&] { ++callbacks; });
    alice.Settle();
    // The last attempt logs that it gave up instead of announcing a retry, so 4 attempts give 3 of
    // these lines.
    EXPECT_EQ(CountStarting(capture, "Save Game CLOUD (Backend): Couldn't connect to server"),
              BackendManager::MAX_SAVE_ATTEMPTS - 1)
        << "each retry says when it comes";
    EXPECT_TRUE(capture.ContainsFragment("; trying again in 4 s"));
    EXPECT_TRUE(capture.ContainsFragment("(gave up after 4 attempts; the next cloud save tries again)"));
    EXPECT_TRUE(capture.Contains("OpenSavedGame Failed (Backend)"));
    // A failed open still calls back, once, so a caller waiting for it can go on.
    EXPECT_EQ(callbacks, 1);
    alice.backend->SaveGame(StateText(20, 2));
    alice.Settle();
    // One such line per SaveGame call. The match is on the whole line: the retry lines begin with
    // the same words and would otherwise raise the count.
    EXPECT_EQ(capture.Count("Save Game CLOUD (Backend)"), 2);
}

} // namespace
} // namespace Brannok
