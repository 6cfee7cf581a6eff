/*
 * Keeps one best score per player and board in CouchDB and builds ranking pages from it.
 * Submitting reads the player's stored score, writes only a higher one with the revision just
 * read, and starts over once after a conflict. A ranking page comes from a sorted query; if the
 * player is not on it, their own document is read and the higher scores are counted to find the
 * rank. Both public operations check the document id and sign in before the private helpers send
 * anything, and the helpers rely on that.
 */
#include "platform/sdk/CouchLeaderboards.h"

#include <algorithm>

#include "platform/sdk/CouchAnswer.h"
#include "platform/sdk/CouchCloudStore.h"
#include "platform/sdk/CouchSession.h"

namespace Sdk {

namespace {

using Json = CouchAnswer::Json;

// A write that lost a race with another of this player's devices is read and tried once more.
constexpr int SUBMIT_ATTEMPTS = 2;

std::string FindPath() {
    return std::string("/") + CouchLeaderboards::DATABASE + "/_find";
}

// Competition ranks of entries sorted highest first: equal scores share the rank of the first of them.
void AssignRanks(std::vector<LeaderboardPage::Entry>& entries) {
    // Only neighbours are compared, so the entries must already be sorted. Scores 90, 80, 80, 70
    // get the ranks 1, 2, 2, 4.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool tie = i > 0 && entries[i].score == entries[i - 1].score;
        entries[i].rank = tie ? entries[i - 1].rank : static_cast<int>(i) + 1;
    }
}

} // namespace

CouchLeaderboards::CouchLeaderboards(CouchSession& session, std::string playerId)
    : _session(session), _playerId(std::move(playerId)) {}

// Does no checking of its own: Submit and Top must have passed the joined id through IsDocumentId
// before this is used in a request.
std::string CouchLeaderboards::DocumentPath(const std::string& board) const {
    return std::string("/") + DATABASE + "/" + _playerId + "-" + board;
}

bool CouchLeaderboards::ReadOwn(const std::string& board, std::optional<std::int64_t>& score,
                                std::string& revision, std::string& error) const {
    const Net::HttpResponse response = _session.Send("GET", DocumentPath(board), "", ANSWER_MAX_BYTES);
    // Cleared before the status is looked at, so a 404 returns true with no score and an empty
    // revision. Submit then creates the document, and Top shows no score of the player's own.
    score.reset();
    revision.clear();
    if (response.status == 404) {
        return true;
    }
    const std::optional<Json> document = response.ok() ? CouchAnswer::Object(response) : std::nullopt;
    if (!document) {
        error = response.ok() ? "the stored score is not a JSON object" : CouchAnswer::Describe(response);
        return false;
    }
    const std::optional<std::string> rev = CouchAnswer::String(*document, "_rev");
    score = CouchAnswer::Integer(*document, "score", 0, MAX_SCORE);
    // Both are needed: without the score there is nothing to compare, and without the revision a
    // write over the existing document would be refused.
    if (!rev || !score) {
        error = "the stored score has no revision string or no whole-number score";
        return false;
    }
    revision = *rev;
    return true;
}

CouchLeaderboards::SubmitResult CouchLeaderboards::Submit(const std::string& board, std::int64_t score) {
    SubmitResult result;
    // The joined id is tested, not its two parts, because the length limit and the rule for the
    // first character apply to the whole.
    if (!CouchCloudStore::IsDocumentId(_playerId + "-" + board) || score < 0 || score > MAX_SCORE) {
        result.error = "refused score " + std::to_string(score) + " for board \"" + board + "\"";
        return result;
    }
    bool transient = false;
    if (!_session.EnsureSignedIn(result.error, transient)) {
        return result;
    }
    // Each attempt reads again, since a conflict means that both the score and the revision are
    // out of date. If 500 is stored, 700 is submitted and another device writes 900 in between,
    // the first PUT gets 409; the second read finds 900 and ends with ok but not stored.
    for (int attempt = 0; attempt < SUBMIT_ATTEMPTS; ++attempt) {
        std::optional<std::int64_t> stored;
        std::string revision;
        if (!ReadOwn(board, stored, revision, result.error)) {
            return result;
        }
        // An equal score counts as already kept and saves a write.
        if (stored && *stored >= score) {
            result.ok = true;
            return result;
        }
        Json document = {{"player", _playerId}, {"board", board}, {"score", score}};
        if (!revision.empty()) {
            document["_rev"] = revision;
        }
        const Net::HttpResponse response =
            _session.Send("PUT", DocumentPath(board), document.dump(), CouchCloudStore::ACK_MAX_BYTES);
        if (response.ok()) {
            result.ok = result.stored = true;
            return result;
        }
        result.error = CouchAnswer::Describe(response);
        // Only a conflict is worth another read. After the last attempt the loop ends with the
        // conflict's description as the error.
        if (response.status != 409) {
            return result;
        }
    }
    return result;
}

bool CouchLeaderboards::Find(const std::string& query, std::vector<LeaderboardPage::Entry>& entries,
                             std::string& error) const {
    const Net::HttpResponse response = _session.Send("POST", FindPath(), query, ANSWER_MAX_BYTES);
    const std::optional<Json> answer = response.ok() ? CouchAnswer::Object(response) : std::nullopt;
    // Without an answer this iterator belongs to no object. The test for the answer must stay
    // first in the condition below, so that the iterator is never compared or followed in that
    // case.
    const auto docs = answer ? answer->find("docs") : Json::const_iterator{};
    if (!answer || docs == answer->end() || !docs->is_array()) {
        error =
            response.ok() ? "the ranking answer has no list of documents" : CouchAnswer::Describe(response);
        return false;
    }
    entries.clear();
    for (const Json& doc : *docs) {
        const std::optional<std::string> player =
            doc.is_object() ? CouchAnswer::String(doc, "player") : std::nullopt;
        const std::optional<std::int64_t> score =
            doc.is_object() ? CouchAnswer::Integer(doc, "score", 0, MAX_SCORE) : std::nullopt;
        // One malformed entry fails the whole query, because leaving it out would shift the ranks
        // or the count. The list may then be partly filled, so callers go by the return value.
        if (!player || !score) {
            error = "a ranking entry has no player id string or no whole-number score";
            return false;
        }
        // The rank stays 0 here; Top assigns it after sorting, and CountAbove uses just the number
        // of entries.
        entries.push_back({*player, *score, 0, *player == _playerId});
    }
    return true;
}

int CouchLeaderboards::CountAbove(const std::string& board, std::int64_t score, bool& beyond,
                                  std::string& error) const {
    Json query = Json::object();
    // Strictly greater, so players with the same score aren't counted. This gives the same rank
    // for ties as AssignRanks.
    query["selector"] = Json{{"board", board}, {"score", Json{{"$gt", score}}}};
    query["fields"] = Json::array({"player", "score"});
    query["limit"] = RANK_COUNT_LIMIT;
    std::vector<LeaderboardPage::Entry> above;
    if (!Find(query.dump(), above, error)) {
        // A failure must differ from 0, which means that nobody is ahead.
        return -1;
    }
    // A full answer may have been cut off at the limit, so the count is then only a lower bound.
    // Exactly 1000 higher scores are reported as beyond too.
    beyond = static_cast<int>(above.size()) >= RANK_COUNT_LIMIT;
    return static_cast<int>(above.size());
}

LeaderboardPage CouchLeaderboards::Top(const std::string& board, int limit) {
    LeaderboardPage page;
    page.board = board;
    if (!CouchCloudStore::IsDocumentId(_playerId + "-" + board) || limit <= 0) {
        page.error = "refused board \"" + board + "\"";
        return page;
    }
    bool transient = false;
    if (!_session.EnsureSignedIn(page.error, transient)) {
        return page;
    }
    // Sorted on the (board, score) index, highest first.
    Json query = Json::object();
    // Accepted scores are never negative, so the score condition leaves none of them out. It names
    // the field so that an index on board and score can serve the query.
    query["selector"] = Json{{"board", board}, {"score", Json{{"$gte", 0}}}};
    query["sort"] = Json::array({Json{{"board", "desc"}}, Json{{"score", "desc"}}});
    query["fields"] = Json::array({"player", "score"});
    query["limit"] = limit;
    if (!Find(query.dump(), page.top, page.error)) {
        return page;
    }
    // Ranks depend on this order, so it isn't left to the server's answer. The stable sort keeps
    // the server's order among equal scores.
    std::stable_sort(
        page.top.begin(), page.top.end(),
        [](const LeaderboardPage::Entry& a, const LeaderboardPage::Entry& b) { return a.score > b.score; });
    AssignRanks(page.top);
    const auto own = std::find_if(page.top.begin(), page.top.end(),
                                  [](const LeaderboardPage::Entry& entry) { return entry.own; });
    // An entry on the page already has its rank, which saves two more requests.
    if (own != page.top.end()) {
        page.ownScore = own->score;
        page.ownRank = own->rank;
    } else {
        std::string revision;
        if (!ReadOwn(board, page.ownScore, revision, page.error)) {
            return page;
        }
        // A player without a stored score still gets a complete page, just with no score or rank
        // of their own.
        if (page.ownScore) {
            const int above = CountAbove(board, *page.ownScore, page.ownRankBeyond, page.error);
            if (above < 0) {
                return page;
            }
            // With a limit of 3, a page of 90, 80, 80 and an own score of 80 that didn't fit, one
            // score is higher and the rank is 2, the same as for the listed ties.
            page.ownRank = above + 1;
        }
    }
    page.ok = true;
    page.error.clear();
    return page;
}

} // namespace Sdk
