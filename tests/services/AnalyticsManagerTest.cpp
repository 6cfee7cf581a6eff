/*
 * Runs AnalyticsManager inside a test game and reads back what it leaves behind: JSON lines in a
 * file, one older file after rotation, a stored on/off choice and batches posted to a local HTTP
 * server. Events arrive directly through Event or, once Route has connected the sources, from the
 * game manager's product events and the milestone sink. The fixture creates no manager by itself,
 * so each test calls Make with the limits and collector it needs.
 */
#include "services/AnalyticsManager.h"

#include <fstream>

#include <gtest/gtest.h>
#ifdef BRANNOK_HAVE_HTTPLIB
#include <httplib.h>
#endif

#include "core/GameManagerHarness.h"
#include "mining/AnalyticsSink.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/net/HttpClient.h"

namespace Brannok {
namespace {

// A missing file gives an empty list, because the first getline fails. A line that is not valid
// JSON makes parse throw, so a damaged line fails the test that reads it.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

struct AnalyticsFixture {
    // Must stay ahead of prefs, whose initializer takes its path from this member's directory.
    Testing::GameManagerHarness game;
    Engine::Prefs prefs{game.dir->Path() / "settings.json"};
    AnalyticsSink milestones;

    // The manager is added to the runtime's root, so callers get a reference and never delete it.
    // The defaults leave the collector unset and allow 1 MiB before rotation, far more than a few
    // test events fill.
    AnalyticsManager& Make(std::uintmax_t rotateBytes = 1 << 20, const std::string& url = "",
                           const std::string& key = "", Net::HttpClient* http = nullptr) {
        AnalyticsManager::Settings settings;
        settings.file = File();
        settings.rotateBytes = rotateBytes;
        settings.collectorUrl = url;
        settings.collectorKey = key;
        // A fixed time lets a test compare a complete line, timestamp included.
        settings.now = [] { return std::int64_t{1700000000}; };
        return game.runtime.Root().Add<AnalyticsManager>(std::move(settings), prefs, http);
    }
    std::filesystem::path File() const { return game.dir->Path() / "analytics.jsonl"; }
};

TEST(AnalyticsManagerTest, ProductEventsAndMilestonesBecomeTypedJsonLines) {
    AnalyticsFixture f;
    AnalyticsManager& analytics = f.Make();
    GameManager& manager = f.game.Start();
    analytics.Route(manager, f.milestones, *f.game.backend);
    // Every property is passed as text and must come out typed: "True" becomes a boolean, "3" a
    // number, and "Epic" stays a string.
    manager.LogProductEvent("open_chest", {{"OpenedChest", "Epic"}, {"EpicOpening", "True"}, {"Count", "3"}});
    manager.LogProductEvent("buy_game_shop_item", {{"Item ID", "I002"}});
    f.milestones.LogMilestone("Reach_5_mine");
    const auto lines = Lines(f.File());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"time":1700000000,"event":"open_chest",
        "properties":{"OpenedChest":"Epic","EpicOpening":true,"Count":3}})"));
    EXPECT_EQ(lines[1]["properties"]["Item ID"], "I002");
    EXPECT_EQ(lines[2]["event"], "Reach_5_mine");
    // The milestone is also one document of the backend's events.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.game.dir->Path() / "cloud" / "Events"),
                            std::filesystem::directory_iterator{}),
              1);
}

TEST(AnalyticsManagerTest, SwitchedOffNothingIsWrittenAndTheChoiceIsKept) {
    AnalyticsFixture f;
    AnalyticsManager& analytics = f.Make();
    analytics.SetEnabled(false);
    analytics.Event("use_dynamite");
    EXPECT_FALSE(std::filesystem::exists(f.File()));
    // A second Prefs object reads the file again, which proves the choice reached the disk. The
    // fallback is 1, so a 0 cannot come from a missing key.
    EXPECT_EQ(Engine::Prefs(f.game.dir->Path() / "settings.json").GetInt(AnalyticsManager::ENABLED_KEY, 1),
              0);
    analytics.SetEnabled(true);
    analytics.Event("use_dynamite");
    // One line and not two: the event raised while switched off was dropped, not held back for
    // later.
    EXPECT_EQ(Lines(f.File()).size(), 1u);
}

TEST(AnalyticsManagerTest, TheFileMovesAsideAtItsSizeLimitKeepingOneOlderFile) {
    AnalyticsFixture f;
    // A file an older version left readable by everyone.
    std::ofstream(f.File()) << "";
    std::filesystem::permissions(f.File(),
                                 std::filesystem::perms::others_read | std::filesystem::perms::group_read,
                                 std::filesystem::perm_options::add);
    // Written compactly, one of these lines is 72 characters and a newline, so two fit in 200
    // bytes and a third would not. Six events then fill three files in turn, and the oldest of
    // them is lost.
    AnalyticsManager& analytics = f.Make(200);
    for (int i = 0; i < 6; ++i) {
        analytics.Event("collect_bonus_box", {{"Index", std::to_string(i)}});
    }
    EXPECT_LE(std::filesystem::file_size(f.File()), 200u);
    const auto old = Lines(f.game.dir->Path() / "analytics.1.jsonl");
    const auto current = Lines(f.File());
    ASSERT_FALSE(old.empty());
    EXPECT_LE(std::filesystem::file_size(f.game.dir->Path() / "analytics.1.jsonl"), 200u);
    EXPECT_EQ(current.back()["properties"]["Index"], 5);
    // The older file holds the lines just before the current ones.
    EXPECT_EQ(old.back()["properties"]["Index"].get<int>() + 1,
              current.front()["properties"]["Index"].get<int>());
    for (const auto& file : {f.File(), f.game.dir->Path() / "analytics.1.jsonl"}) {
        // Compared for equality, so the read rights added for group and others must be gone, in
        // the moved file as well.
        EXPECT_EQ(std::filesystem::status(file).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << file;
    }
}

#ifdef BRANNOK_HAVE_HTTPLIB
TEST(AnalyticsManagerTest, BatchesGoToTheCollectorWithTheKeyWhichIsNeverLogged) {
    httplib::Server server;
    std::vector<nlohmann::json> batches;
    std::mutex mutex;
    server.Post("/batch", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        batches.push_back(nlohmann::json::parse(req.body));
        res.set_content("{}", "application/json");
    });
    // Binding comes before the thread starts because the port it returns is needed for the
    // collector's address.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    const std::string key = "0123456789abcdef0123456789abcdef";
    // Starts before the manager exists, so lines logged while it is being set up are searched for
    // the key too.
    Engine::LogCapture capture;
    {
        AnalyticsFixture f;
        Net::HttpClient http(&f.game.runtime);
        AnalyticsManager& analytics =
            f.Make(1 << 20, "http://127.0.0.1:" + std::to_string(port) + "/batch", key, &http);
        analytics.Event("rebirth_upgrade", {{"UpgradeId", "eps_multiplier"}});
        analytics.Event("use_dynamite");
        for (int i = 0; i < 400 && batches.empty(); ++i) {
            // Each pass gives the game a tenth of a second and the server's thread two real
            // milliseconds; 400 passes end the wait after 40 game seconds.
            f.game.runtime.Advance(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Stopping makes listen_after_bind return; without it the join below would wait forever.
    server.stop();
    thread.join();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0]["api_key"], key);
    // Both events travel in a single request, in the order they were raised.
    ASSERT_EQ(batches[0]["events"].size(), 2u);
    EXPECT_EQ(batches[0]["events"][0]["properties"]["UpgradeId"], "eps_multiplier");
    EXPECT_FALSE(capture.ContainsFragment(key));
}
#endif

TEST(AnalyticsManagerTest, ACollectorWithoutAValidKeySendsNothingAndNamesTheSetting) {
    AnalyticsFixture f;
    Engine::LogCapture capture;
    Net::HttpClient http(&f.game.runtime);
    f.Make(1 << 20, "http://127.0.0.1:9/batch", "", &http);
    // The message must come from setting the manager up: no event is raised and the runtime is
    // never advanced here.
    EXPECT_TRUE(capture.ContainsFragment("analyticsKey"));
}

} // namespace
} // namespace Brannok
