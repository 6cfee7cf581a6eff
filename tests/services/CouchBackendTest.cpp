#include <gtest/gtest.h>
#ifdef BRANNOK_HAVE_HTTPLIB
#include <httplib.h>
#endif
#include <nlohmann/json.hpp>

#include "core/PlayableState.h"
#include "core/SaveCodec.h"
#include "platform/engine/BackgroundWorker.h"
#include "platform/engine/Log.h"
#include "platform/sdk/CouchCloudStore.h"
#include "services/PouchDbPeer.h"

namespace Brannok {
namespace {

constexpr Net::HttpTransfer::Limits LIMITS{std::chrono::milliseconds(2000), std::chrono::milliseconds(5000)};

// The save text of a game played for the seconds.
std::string StateText(float playedSeconds, int money) {
    return SaveCodec::ToText(Testing::PlayableState(money, playedSeconds));
}

// One device's backend on the peer: the store, its worker and the manager, on a manual clock.
struct Device {
    Engine::Runtime runtime{true};
    Sdk::CouchCloudStore store;
    Engine::BackgroundWorker worker{runtime};
    BackendManager* backend = nullptr;

    Device(const std::string& url, const std::string& userId) : store(url, "", "", LIMITS) {
        backend = &runtime.Root().Add<BackendManager>(store, userId, &worker);
    }

    // Runs frames until the work handed to the worker has come back (at most 20 s).
    void Settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while ((worker.Pending() > 0 || backend->IsSaving()) && std::chrono::steady_clock::now() < deadline) {
            runtime.AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        runtime.AdvanceFrames(1);
    }

    bool SignInAndOpen() {
        bool signedIn = false;
        backend->SignIn([&](bool ok) { signedIn = ok; });
        backend->OpenSavedGame([] {});
        Settle();
        return signedIn;
    }
};

class CouchBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(Testing::PouchDbPeer::Binary()))
            << "pouchdb-server is missing: run scripts/setup.sh";
        ASSERT_TRUE(peer.Ready()) << "pouchdb-server did not answer";
    }

    // The money of the user record as the server has it.
    int StoredMoney(const std::string& id) const {
        nlohmann::json document = nlohmann::json::parse(peer.Send("GET", "/users/" + id).body);
        document.erase("_id");
        document.erase("_rev");
        return SaveCodec::FromText(document.dump()).PlayerState.Money;
    }

    Testing::PouchDbPeer peer;
};

TEST_F(CouchBackendTest, SignsInReadsWritesAndReadsThePublishedVersion) {
    ASSERT_TRUE(peer.Send("PUT", "/settings").ok());
    ASSERT_TRUE(peer.Send("PUT", "/settings/AppVersion", R"({"value":"1.10.0"})").ok());
    Device device(peer.Url(), "device1");
    int callbacks = 0;
    device.backend->LoadAppVersion([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 0) << "a server call must not complete on the calling frame";
    EXPECT_TRUE(device.SignInAndOpen());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(device.backend->AppVersion(), "1.10.0");
    EXPECT_TRUE(device.backend->IsAuthenticated());
    EXPECT_FALSE(device.backend->Data().has_value()); // first launch: no record yet

    Engine::LogCapture capture;
    device.backend->SaveGame(StateText(50, 7));
    EXPECT_TRUE(device.backend->IsSaving());
    device.Settle();
    EXPECT_TRUE(capture.Contains("Save Game CLOUD (Backend) Completed"));
    EXPECT_EQ(StoredMoney("device1"), 7);
    device.backend->SaveGame(StateText(60, 8)); // carries the revision of the first write
    device.Settle();
    EXPECT_EQ(capture.Count("Save Game CLOUD (Backend) Completed"), 2);

    Device again(peer.Url(), "device1");
    ASSERT_TRUE(again.SignInAndOpen());
    ASSERT_TRUE(again.backend->Data().has_value());
    EXPECT_EQ(SaveCodec::FromText(*again.backend->Data()).PlayerState.Money, 8);
}

TEST_F(CouchBackendTest, ASecondWriterWithMorePlayTimeIsNeverOverwritten) {
    Device first(peer.Url(), "shared");
    Device second(peer.Url(), "shared");
    ASSERT_TRUE(first.SignInAndOpen());
    first.backend->SaveGame(StateText(100, 1));
    first.Settle();
    ASSERT_TRUE(second.SignInAndOpen());
    second.backend->SaveGame(StateText(300, 2)); // the other device played longer
    second.Settle();

    Engine::LogCapture capture;
    first.backend->SaveGame(StateText(150, 3)); // stale revision: 409, and the cloud copy has more play time
    first.Settle();
    EXPECT_TRUE(capture.Contains("Save Game CLOUD (Backend) kept the cloud copy: it has more play time"));
    EXPECT_EQ(StoredMoney("shared"), 2);

    first.backend->SaveGame(StateText(400, 4)); // now this device has played longer: it wins and writes
    first.Settle();
    EXPECT_EQ(StoredMoney("shared"), 4);
    EXPECT_EQ(capture.Count("Save Game CLOUD (Backend) Completed"), 1);
}

TEST_F(CouchBackendTest, AServerStoppedMidRunIsLoggedAndTheNextCloudSaveTriesAgain) {
    Device device(peer.Url(), "device2");
    ASSERT_TRUE(device.SignInAndOpen());
    device.backend->LogEvent("Reach_5_mine", 1700000000);
    device.Settle();
    const auto events = nlohmann::json::parse(peer.Send("GET", "/events/_all_docs?include_docs=true").body);
    ASSERT_EQ(events["total_rows"], 1);
    EXPECT_EQ(events["rows"][0]["doc"]["name"], "Reach_5_mine");
    EXPECT_EQ(events["rows"][0]["doc"]["userId"], "device2");

    peer.Stop();
    Engine::LogCapture capture;
    device.backend->SaveGame(StateText(10, 1));
    int callbacks = 0;
    device.backend->OpenSavedGame([&] { ++callbacks; });
    bool signedIn = true;
    device.backend->SignIn([&](bool ok) { signedIn = ok; });
    device.Settle();
    EXPECT_TRUE(capture.ContainsFragment("Save Game CLOUD (Backend) Failed: "));
    EXPECT_TRUE(capture.Contains("OpenSavedGame Failed (Backend)"));
    EXPECT_TRUE(capture.ContainsFragment("SignInAnonymously encountered an error: "));
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(signedIn);
    device.backend->SaveGame(StateText(20, 2));
    device.Settle();
    EXPECT_EQ(capture.Count("Save Game CLOUD (Backend)"), 2);
}

TEST(CouchCloudStoreTest, MapsPathsToDatabasesAndRefusesUnsafeIds) {
    const Sdk::CouchCloudStore store("http://127.0.0.1:5984/", "", "", LIMITS);
    EXPECT_EQ(store.DocumentUrl("Users/abc123"), "http://127.0.0.1:5984/users/abc123");
    EXPECT_EQ(store.DocumentUrl("Settings/AppVersion"), "http://127.0.0.1:5984/settings/AppVersion");
    for (const char* path : {"", "Users", "Users/", "/abc", "Users/../x", "Users/a/b", "Us3rs/a",
                             "Users/a?b=1", "Users/_design"}) {
        EXPECT_EQ(store.DocumentUrl(path), "") << path;
    }
}

#ifdef BRANNOK_HAVE_HTTPLIB
TEST(CouchCloudStoreTest, GarbageAndServerErrorsAreFailuresWithAReason) {
    httplib::Server server;
    server.Get(".*", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html>", "text/html");
    });
    server.Put(".*", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content(R"({"error":"boom","reason":"disk full"})", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    Sdk::CouchCloudStore store("http://127.0.0.1:" + std::to_string(port), "player", "secret-password",
                               LIMITS);
    const auto signIn = store.SignIn();
    const auto read = store.Read("Users/abc");
    const auto write = store.Write("Users/abc", "{}", "");
    server.stop();
    thread.join();
    EXPECT_FALSE(signIn.ok);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, "the stored document is not a JSON object");
    EXPECT_FALSE(write.ok);
    EXPECT_FALSE(write.conflict);
    EXPECT_EQ(write.error, "HTTP 500: disk full");
    for (const std::string& error : {signIn.error, read.error, write.error}) {
        EXPECT_EQ(error.find("secret-password"), std::string::npos) << error;
    }
}
#endif

} // namespace
} // namespace Brannok
