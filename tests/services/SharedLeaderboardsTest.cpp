/*
 * Plays leaderboards end to end against a peer reached by URL. Player sessions submit scores, then
 * refreshed pages, or the rows of the game's panel, are checked for rank, order and own entry.
 * Submitting and refreshing finish later, so the peer tests wait with Settle or RunUntil before
 * they read a result. The last test needs no peer: it sends pages through the cache text and back.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "services/CouchPlayer.h"
#include "services/LeaderboardsManager.h"
#include "services/NetworkedGame.h"
#include "services/PouchDbPeer.h"
#include "ui/gameservices/UILeaderboardsPanel.h"

namespace Brannok {
namespace {

using Testing::CouchPlayer;

constexpr const char* CAVE = "leaderboard_cave_level";
constexpr const char* REBIRTHS = "leaderboard_rebirth_count";
constexpr const char* OPEN_BOARDS =
    "wait 2\ncomplete-tutorial main_buttons_tutorial\nwait 0.5\n"
    "click Canvas/UIManager/Screens/CaveScreen/Hud/LeaderboardsTab/LeaderboardsButton\n";

class SharedLeaderboardsTest : public Testing::PreparedPeerTest {
protected:
    // A player with the scores on the two boards, sent the way the game sends them.
    void AddPlayer(const std::string& id, std::int64_t caveLevel, std::int64_t rebirths) {
        // The password is built from the id, so a test can later open another session for the same
        // player knowing only the id.
        CouchPlayer player(peer.Url(), id, "password-of-" + id);
        ASSERT_TRUE(player.SignInAndOpen());
        player.leaderboards->Submit(CAVE, caveLevel);
        player.leaderboards->Submit(REBIRTHS, rebirths);
        player.leaderboards->Submit(CAVE, caveLevel - 1); // a lower score never replaces the best
        // Settle follows all three submits and comes before the session goes out of scope, so the
        // scores are in place when AddPlayer returns.
        player.Settle();
    }
};

TEST_F(SharedLeaderboardsTest, RanksAreRightForEveryPlayerAndTiesShareARank) {
    AddPlayer("aaaa0000000000000000000000000001", 5, 2);
    AddPlayer("bbbb0000000000000000000000000002", 9, 2);
    AddPlayer("cccc0000000000000000000000000003", 7, 0);
    struct Case {
        const char* player;
        const char* board;
        int rank;
        std::int64_t best;
    };
    // Tied players share the better rank and the next rank is skipped: rebirths 2, 2, 0 give ranks
    // 1, 1, 3. On the cave board 5, 9, 7 give 3, 1, 2, and the best stays 5 although 4 was sent
    // after it.
    const Case cases[] = {
        {"aaaa0000000000000000000000000001", CAVE, 3, 5},
        {"bbbb0000000000000000000000000002", CAVE, 1, 9},
        {"cccc0000000000000000000000000003", CAVE, 2, 7},
        {"aaaa0000000000000000000000000001", REBIRTHS, 1, 2},
        {"bbbb0000000000000000000000000002", REBIRTHS, 1, 2},
        {"cccc0000000000000000000000000003", REBIRTHS, 3, 0},
    };
    for (const Case& c : cases) {
        // A new session object, so nothing held by the one that submitted the scores can answer
        // for the peer.
        CouchPlayer player(peer.Url(), c.player, std::string("password-of-") + c.player);
        player.leaderboards->Refresh({c.board}, [] {});
        player.Settle();
        const Sdk::LeaderboardPage* page = player.leaderboards->Page(c.board);
        ASSERT_NE(page, nullptr) << c.player << " " << c.board;
        EXPECT_EQ(page->ownRank, c.rank) << c.player << " " << c.board;
        EXPECT_EQ(page->ownScore, c.best) << c.player << " " << c.board;
        // The size is asserted because the next lines index entries 0 to 2; the order check allows
        // equal neighbours, as ties are expected.
        ASSERT_EQ(page->top.size(), 3u);
        EXPECT_GE(page->top[0].score, page->top[1].score);
        EXPECT_GE(page->top[1].score, page->top[2].score);
        // Exactly one entry is the player's own, even on the rebirth board where two players have
        // the same score.
        EXPECT_EQ(std::count_if(page->top.begin(), page->top.end(), [](const auto& e) { return e.own; }), 1);
    }
}

// This player's score of 1 lies below every other, so the rank has to come from somewhere other
// than the player's place in the shortened list.
TEST_F(SharedLeaderboardsTest, BelowTheTopTheRankIsCountedAndTheListStaysAtItsLength) {
    CouchPlayer me(peer.Url(), "dddd0000000000000000000000000004", "mine");
    ASSERT_TRUE(me.SignInAndOpen());
    me.leaderboards->Submit(CAVE, 1);
    me.Settle();
    // More players than the list shows, every one above this player, written as the admin.
    for (int i = 0; i < LeaderboardsManager::TOP_COUNT + 5; ++i) {
        // Counting from 1000 gives each i its own id, e1000, e1001 and so on, and so a separate
        // document per player.
        const std::string id = "e" + std::to_string(1000 + i);
        const nlohmann::json score = {{"player", id}, {"board", CAVE}, {"score", 10 + i}};
        ASSERT_TRUE(peer.Send("PUT", "/leaderboards/" + id + "-" + CAVE, score.dump()).ok());
    }
    me.leaderboards->Refresh({CAVE}, [] {});
    me.Settle();
    const Sdk::LeaderboardPage* page = me.leaderboards->Page(CAVE);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->top.size(), static_cast<std::size_t>(LeaderboardsManager::TOP_COUNT));
    // The last i is TOP_COUNT + 4, which makes the highest score 10 + TOP_COUNT + 4. All TOP_COUNT
    // + 5 others are ahead, so the own rank is TOP_COUNT + 6.
    EXPECT_EQ(page->top.front().score, 10 + LeaderboardsManager::TOP_COUNT + 4);
    EXPECT_EQ(page->ownRank, LeaderboardsManager::TOP_COUNT + 6);
    EXPECT_FALSE(page->ownRankBeyond);
}

TEST_F(SharedLeaderboardsTest, ThePanelShowsTheTopAndOwnRankAndKeepsThemForOfflineViewing) {
    AddPlayer("aaaa0000000000000000000000000001", 5, 2);
    AddPlayer("bbbb0000000000000000000000000002", 9, 1);
    // Both games share this directory; it is the only way the pages read online can reach the
    // offline game.
    auto dir = std::make_shared<Testing::TempDir>();
    const nlohmann::json config = {{"backendUrl", peer.Url()}};
    {
        // The inner scope closes this game before the peer stops and before the second game opens
        // the same directory.
        Testing::NetworkedGame game(dir, config);
        auto& panel = game.Panel<UI::UILeaderboardsPanel>();
        // A new player: the game reports cave level 1 and no rebirth when it loads.
        ASSERT_TRUE(game.Run(OPEN_BOARDS)) << game.out.str();
        ASSERT_TRUE(game.RunUntil([&] { return !game.scene->Leaderboards().IsRefreshing(); }, 30));
        ASSERT_EQ(panel.RowCount(), 2u);
        EXPECT_EQ(panel.RowTitle(0), "Deepest cave");
        // Other players appear under the first six characters of their id, and the player's own
        // row as "You".
        EXPECT_EQ(panel.RowDetail(0), "Your rank: 3 (best 1)\n"
                                      "1. Player bbbb00 · 9\n"
                                      "2. Player aaaa00 · 5\n"
                                      "3. You · 1\n"
                                      "As of 2023-11-14");
        EXPECT_EQ(panel.RowTitle(1), "Rebirths");
        // Only the start of the text is compared: rebirths 2 and 1 are ahead of this player's 0,
        // hence rank 3.
        EXPECT_EQ(panel.RowDetail(1).substr(0, std::string("Your rank: 3 (best 0)").size()),
                  "Your rank: 3 (best 0)");
    }
    peer.Stop();
    // Created after the online game has ended, so the message looked for below can only come from
    // the offline one.
    Engine::LogCapture capture;
    Testing::NetworkedGame offline(dir, config);
    auto& panel = offline.Panel<UI::UILeaderboardsPanel>();
    ASSERT_TRUE(offline.Run(OPEN_BOARDS)) << offline.out.str();
    ASSERT_TRUE(offline.RunUntil([&] { return !offline.scene->Leaderboards().IsRefreshing(); }, 30));
    // The refresh is over but did not succeed: IsRefreshing and IsCurrent are both false, and the
    // rows show the kept ranks with a different last line.
    EXPECT_FALSE(offline.scene->Leaderboards().IsCurrent());
    ASSERT_EQ(panel.RowCount(), 2u);
    EXPECT_EQ(panel.RowDetail(0), "Your rank: 3 (best 1)\n"
                                  "1. Player bbbb00 · 9\n"
                                  "2. Player aaaa00 · 5\n"
                                  "3. You · 1\n"
                                  "No connection: as of 2023-11-14");
    EXPECT_TRUE(capture.ContainsFragment("Leaderboards: leaderboard_cave_level not read: "));
    EXPECT_TRUE(offline.Run("wait 1\ntap-block 3\n")) << offline.out.str(); // the game plays on
}

TEST(LeaderboardsCacheTest, ACacheOfTheWrongShapeIsDroppedPageByPage) {
    Sdk::LeaderboardPage page;
    page.ok = true;
    page.board = CAVE;
    page.top = {{"p1", 9, 1, false}, {"p2", 5, 2, true}};
    page.ownScore = 5;
    page.ownRank = 2;
    page.fetchedAt = 1700000000;
    const std::vector<Sdk::LeaderboardPage> back =
        LeaderboardsManager::FromCacheText(LeaderboardsManager::ToCacheText({page}));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].top.size(), 2u);
    EXPECT_TRUE(back[0].top[1].own);
    EXPECT_EQ(back[0].ownScore, 5);
    // Each text must give an empty list without throwing. Among them are boards as an object
    // instead of an array, a number as the board name, and a score written as the text "9".
    for (
        const char* broken :
        {"", "[]", R"({"boards":{}})", R"({"boards":[{"board":1}]})",
         R"({"boards":[{"board":"b","fetchedAt":1,"ownRank":1,"ownRankBeyond":false,"top":[{"player":"p","score":"9","rank":1,"own":false}]}]})"}) {
        EXPECT_TRUE(LeaderboardsManager::FromCacheText(broken).empty()) << broken;
    }
}

} // namespace
} // namespace Brannok
