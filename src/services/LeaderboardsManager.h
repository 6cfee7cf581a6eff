#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/LeaderboardPage.h"

namespace Engine {
class BackgroundWorker;
}
namespace Sdk {
class CouchLeaderboards;
}

namespace Brannok {

// The leaderboards shared by every player of a database server: scores reported by the game go there
// (the player's best per board), and the leaderboards panel asks for each board's top scores and the
// player's own rank when it opens. The last pages read are kept in a cache file in the data folder, so the
// panel still shows them, marked as not current, while the server cannot be reached. Without a server
// (the embedded backend) there are no shared boards and the panel shows the profile's own bests.
// Callbacks run on the main thread.
class LeaderboardsManager {
public:
    // Scores shown per board.
    static constexpr int TOP_COUNT = 50;

    // Uses the boards client on the worker (both may be null: no shared boards; else they must outlive the
    // manager) and keeps the pages in cacheFile; now() is the trusted clock's Unix time.
    LeaderboardsManager(Sdk::CouchLeaderboards* boards, Engine::BackgroundWorker* worker,
                        std::filesystem::path cacheFile, std::function<std::int64_t()> now);
    ~LeaderboardsManager();
    LeaderboardsManager(const LeaderboardsManager&) = delete;
    LeaderboardsManager& operator=(const LeaderboardsManager&) = delete;

    // True when a server keeps boards shared by every player.
    bool IsShared() const { return _boards != nullptr; }
    // Sends a score as the player's possible new best on the board; failures are logged.
    void Submit(const std::string& board, std::int64_t score);
    // Reads each board's page from the server, then calls changed once: the pages read replace the cached
    // ones; when a board cannot be read its cached page stays and IsCurrent() turns false.
    void Refresh(const std::vector<std::string>& boards, std::function<void()> changed);
    // The page last read for the board, from this run or the cache; null when there is none.
    const Sdk::LeaderboardPage* Page(const std::string& board) const;
    // False while the pages are from the cache: the last refresh could not reach the server.
    bool IsCurrent() const { return _current; }
    // True while a refresh is under way.
    bool IsRefreshing() const { return _refreshing > 0; }

    // The cache file's text for the pages (one JSON object), and back: pages of a text that is not of that
    // shape are dropped.
    static std::string ToCacheText(const std::vector<Sdk::LeaderboardPage>& pages);
    static std::vector<Sdk::LeaderboardPage> FromCacheText(const std::string& text);

private:
    void Store(Sdk::LeaderboardPage page);
    void SaveCache() const;

    Sdk::CouchLeaderboards* _boards;
    Engine::BackgroundWorker* _worker;
    std::filesystem::path _cacheFile;
    std::function<std::int64_t()> _now;
    std::vector<Sdk::LeaderboardPage> _pages;
    bool _current = false;
    int _refreshing = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // a late answer checks it first
};

} // namespace Brannok
