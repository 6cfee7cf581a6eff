/*
 * Holds leaderboard pages in memory, filled first from a JSON cache file and then by reads from
 * the server. The constructor loads the cache only when there is a client, so without one no page
 * is ever held. Refresh starts one job per board and merges each good answer through Store; the
 * last answer settles the refresh state, rewrites the cache if anything was read, and calls back.
 * Submit is a separate path that touches neither pages nor cache. The writing and parsing helpers
 * mirror each other, so a field added to one side needs its counterpart on the other.
 */
#include "services/LeaderboardsManager.h"

#include <algorithm>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/sdk/CouchLeaderboards.h"
#include "platform/secure/AtomicFile.h"
#include "services/WorkerJob.h"

namespace Brannok {

namespace {

using Json = nlohmann::json;

// The cache is a few kilobytes; anything much larger is not one.
constexpr std::uintmax_t CACHE_MAX_BYTES = 4 * 1024 * 1024;

Json EntryJson(const Sdk::LeaderboardPage::Entry& entry) {
    return {{"player", entry.player}, {"score", entry.score}, {"rank", entry.rank}, {"own", entry.own}};
}

Json PageJson(const Sdk::LeaderboardPage& page) {
    Json top = Json::array();
    for (const Sdk::LeaderboardPage::Entry& entry : page.top) {
        top.push_back(EntryJson(entry));
    }
    Json json = {{"board", page.board},
                 {"fetchedAt", page.fetchedAt},
                 {"top", std::move(top)},
                 {"ownRank", page.ownRank},
                 {"ownRankBeyond", page.ownRankBeyond}};
    // An absent own score is written as no key at all, which PageFrom reads back as no score; a
    // score of 0 is written and so stays distinct from none.
    if (page.ownScore) {
        json["ownScore"] = *page.ownScore;
    }
    return json;
}

// Both bounds are inclusive, and a missing key, 12.0 or "12" is refused. An unsigned number above
// INT64_MAX turns negative when read as a signed 64-bit value, so the lower bounds of 0 and 1 used
// here reject it.
bool IsWhole(const Json& object, const char* key, std::int64_t low, std::int64_t high) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number_integer() && it->get<std::int64_t>() >= low &&
           it->get<std::int64_t>() <= high;
}

// The page a cache entry holds; nothing when any field is missing or of the wrong type.
std::optional<Sdk::LeaderboardPage> PageFrom(const Json& json) {
    constexpr std::int64_t MAX_SCORE = Sdk::CouchLeaderboards::MAX_SCORE;
    // Each key is looked up before it is indexed, because [] on a const object requires the key to
    // exist. The INT32_MAX limit lets the rank be narrowed to int below without loss. Only
    // ownScore may be absent, but if present it must be valid.
    if (!json.is_object() || !json.contains("board") || !json["board"].is_string() ||
        !IsWhole(json, "fetchedAt", 0, INT64_MAX) || !IsWhole(json, "ownRank", 0, INT32_MAX) ||
        !json.contains("ownRankBeyond") || !json["ownRankBeyond"].is_boolean() || !json.contains("top") ||
        !json["top"].is_array() || (json.contains("ownScore") && !IsWhole(json, "ownScore", 0, MAX_SCORE))) {
        return std::nullopt;
    }
    Sdk::LeaderboardPage page;
    // The cache stores no ok flag, so a page that passed the checks above is marked as read here.
    page.ok = true;
    page.board = json["board"].get<std::string>();
    page.fetchedAt = json["fetchedAt"].get<std::int64_t>();
    page.ownRank = json["ownRank"].get<int>();
    page.ownRankBeyond = json["ownRankBeyond"].get<bool>();
    if (json.contains("ownScore")) {
        page.ownScore = json["ownScore"].get<std::int64_t>();
    }
    for (const Json& entry : json["top"]) {
        // One bad entry discards the whole page: a rank of 0 in one row of 50 loses all 50, so a
        // shortened list never passes for the full one.
        if (!entry.is_object() || !entry.contains("player") || !entry["player"].is_string() ||
            !IsWhole(entry, "score", 0, MAX_SCORE) || !IsWhole(entry, "rank", 1, INT32_MAX) ||
            !entry.contains("own") || !entry["own"].is_boolean()) {
            return std::nullopt;
        }
        page.top.push_back({entry["player"].get<std::string>(), entry["score"].get<std::int64_t>(),
                            entry["rank"].get<int>(), entry["own"].get<bool>()});
    }
    return page;
}

} // namespace

LeaderboardsManager::LeaderboardsManager(Sdk::CouchLeaderboards* boards, Engine::BackgroundWorker* worker,
                                         std::filesystem::path cacheFile, std::function<std::int64_t()> now)
    : _boards(boards), _worker(worker), _cacheFile(std::move(cacheFile)), _now(std::move(now)) {
    std::error_code code;
    // A first run, with no cache file yet, leaves here without a warning.
    if (_boards == nullptr || !std::filesystem::exists(_cacheFile, code)) {
        return;
    }
    std::string text;
    std::string error;
    // file_size reports failure as the largest uintmax_t, so a size that cannot be read also
    // exceeds the limit. The size is tested first, which keeps an oversized file from being loaded
    // into text.
    if (std::filesystem::file_size(_cacheFile, code) > CACHE_MAX_BYTES ||
        !Toolkit::AtomicFile::Read(_cacheFile, text, error)) {
        Engine::Log::Warning("Leaderboards: the cache " + _cacheFile.string() + " is not read");
        return;
    }
    _pages = FromCacheText(text);
}

LeaderboardsManager::~LeaderboardsManager() {
    *_alive = false;
}

std::string LeaderboardsManager::ToCacheText(const std::vector<Sdk::LeaderboardPage>& pages) {
    Json boards = Json::array();
    for (const Sdk::LeaderboardPage& page : pages) {
        boards.push_back(PageJson(page));
    }
    // The replace handler swaps invalid UTF-8, for example in a player name, for a replacement
    // character; the default handler would throw.
    return Json{{"boards", std::move(boards)}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<Sdk::LeaderboardPage> LeaderboardsManager::FromCacheText(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which fails the is_object test
    // below and yields no pages.
    const Json json = Json::parse(text, nullptr, false);
    std::vector<Sdk::LeaderboardPage> pages;
    if (!json.is_object() || !json.contains("boards") || !json["boards"].is_array()) {
        return pages;
    }
    for (const Json& entry : json["boards"]) {
        if (std::optional<Sdk::LeaderboardPage> page = PageFrom(entry)) {
            pages.push_back(std::move(*page));
        }
    }
    return pages;
}

void LeaderboardsManager::Submit(const std::string& board, std::int64_t score) {
    if (_boards == nullptr) {
        return;
    }
    Sdk::CouchLeaderboards& boards = *_boards;
    // Neither lambda captures this, so the result may arrive after the manager is gone; only the
    // client has to live until the job has run.
    WorkerJob::Run<Sdk::CouchLeaderboards::SubmitResult>(
        _worker, [&boards, board, score] { return boards.Submit(board, score); },
        [board](Sdk::CouchLeaderboards::SubmitResult result) {
            if (!result.ok) {
                Engine::Log::Warning("Leaderboards: score for " + board + " not shared: " + result.error);
            }
        });
}

void LeaderboardsManager::Refresh(const std::vector<std::string>& boards, std::function<void()> changed) {
    // Here changed runs before Refresh returns, and _current keeps its value.
    if (_boards == nullptr || boards.empty()) {
        if (changed) {
            changed();
        }
        return;
    }
    // Each board is read by one job; the last answer to arrive calls back.
    auto left = std::make_shared<std::size_t>(boards.size());
    // These flags and the counter belong to one Refresh call, so overlapping refreshes do not mix
    // their counts. The counter starts at the full number of boards, so it cannot reach 0 before
    // every job has answered.
    auto allRead = std::make_shared<bool>(true);
    auto anyRead = std::make_shared<bool>(false);
    Sdk::CouchLeaderboards& client = *_boards;
    // A count rather than a flag: with two refreshes under way, IsRefreshing() stays true until
    // both have finished.
    ++_refreshing;
    for (const std::string& board : boards) {
        WorkerJob::Run<Sdk::LeaderboardPage>(
            _worker, [&client, board] { return client.Top(board, TOP_COUNT); },
            [this, alive = std::weak_ptr<bool>(_alive), left, allRead, anyRead,
             changed](Sdk::LeaderboardPage page) {
                // The manager owns the only shared_ptr to the flag, so its destruction expires
                // this pointer. The test must come before any use of a member.
                if (alive.expired()) {
                    return;
                }
                if (page.ok) {
                    page.fetchedAt = _now();
                    Store(std::move(page));
                    *anyRead = true;
                } else {
                    *allRead = false;
                    Engine::Log::Warning("Leaderboards: " + page.board + " not read: " + page.error);
                }
                // With three boards of which one fails, the counter goes 3, 2, 1, 0; the last
                // answer then sets _current to false, saves the two new pages beside the old one
                // and calls changed once.
                if (--*left > 0) {
                    return;
                }
                // The state is settled before changed runs, so the callback sees the finished
                // refresh and may start another.
                --_refreshing;
                _current = *allRead;
                if (*anyRead) {
                    SaveCache();
                }
                if (changed) {
                    changed();
                }
            });
    }
}

const Sdk::LeaderboardPage* LeaderboardsManager::Page(const std::string& board) const {
    const auto it = std::find_if(_pages.begin(), _pages.end(),
                                 [&board](const Sdk::LeaderboardPage& page) { return page.board == board; });
    // The pointer leads into _pages: a later Store can overwrite the page or, when it adds a
    // board, move the whole vector. Look the page up again after a refresh instead of keeping the
    // pointer.
    return it == _pages.end() ? nullptr : &*it;
}

void LeaderboardsManager::Store(Sdk::LeaderboardPage page) {
    const auto it = std::find_if(_pages.begin(), _pages.end(), [&page](const Sdk::LeaderboardPage& old) {
        return old.board == page.board;
    });
    if (it == _pages.end()) {
        _pages.push_back(std::move(page));
    } else {
        *it = std::move(page);
    }
}

void LeaderboardsManager::SaveCache() const {
    std::string error;
    // A failed write only costs the copy for the next run; the pages in memory stay in use.
    if (!Toolkit::AtomicFile::Write(_cacheFile, ToCacheText(_pages), error)) {
        Engine::Log::Warning("Leaderboards: the cache is not kept: " + error);
    }
}

} // namespace Brannok
