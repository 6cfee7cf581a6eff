/*
 * Keeps saved games, achievements and leaderboard scores as files under one root folder. A saved
 * game is a pair of files, the bytes and a small JSON with played time and revision; Open needs
 * both, and Commit calls Open to compare the stored copy with the new one before it writes.
 * Achievements and scores are one JSON array each, read whole, changed in one entry and written
 * back whole. The two report methods refuse to work before SignIn, while opening, committing and
 * listing do not ask for it.
 */
#include "platform/sdk/LocalGameServices.h"

#include <algorithm>
#include <ctime>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/secure/AtomicFile.h"

namespace Sdk {

namespace {

constexpr const char* ACHIEVEMENTS_FILE = "achievements.json";
constexpr const char* LEADERBOARDS_FILE = "leaderboards.json";

// The JSON array stored in the file; empty when it is missing or not an array.
nlohmann::json ReadArray(const std::filesystem::path& file) {
    std::string text;
    std::string error;
    std::error_code code;
    if (!std::filesystem::exists(file, code) || !Toolkit::AtomicFile::Read(file, text, error)) {
        return nlohmann::json::array();
    }
    // With exceptions turned off, text that is not JSON parses to a discarded value, which is not
    // an array and so ends as the empty one.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    return json.is_array() ? json : nlohmann::json::array();
}

// The entry of the array whose key field equals id, appended when missing.
nlohmann::json& Entry(nlohmann::json& array, const char* key, const std::string& id) {
    for (nlohmann::json& entry : array) {
        // value() throws on anything but an object, so stray elements are skipped first.
        if (entry.is_object() && entry.value(key, "") == id) {
            return entry;
        }
    }
    array.push_back({{key, id}});
    return array.back();
}

// The profile's own record time; shown to the player only, never used by a game rule.
std::int64_t Now() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

} // namespace

LocalGameServices::LocalGameServices(std::filesystem::path root) : _root(std::move(root)) {}

// There is no account to check, so this cannot fail; it only opens the way for ReportProgress and
// ReportScore.
bool LocalGameServices::SignIn() {
    _signedIn = true;
    return true;
}

// The ending is added to the text rather than set with replace_extension, which would cut a name
// with a dot: "v1.2" becomes "v1.2.bin", not "v1.bin".
std::filesystem::path LocalGameServices::DataFile(const std::string& name) const {
    return _root / (name + ".bin");
}

std::filesystem::path LocalGameServices::MetaFile(const std::string& name) const {
    return _root / (name + ".meta.json");
}

// Has three outcomes: ok with a game, ok without one when nothing is saved under the name, and not
// ok with the reason.
LocalGameServices::OpenResult LocalGameServices::Open(const std::string& name) const {
    OpenResult result;
    std::error_code code;
    if (!std::filesystem::exists(DataFile(name), code)) {
        // exists() leaves the code clear for a file that is simply absent, so a set code means the
        // folder could not be examined.
        result.ok = !code;
        result.error = code ? code.message() : "";
        return result;
    }
    std::string bytes;
    std::string meta;
    if (!Toolkit::AtomicFile::Read(DataFile(name), bytes, result.error) ||
        !Toolkit::AtomicFile::Read(MetaFile(name), meta, result.error)) {
        return result;
    }
    const auto metaJson = nlohmann::json::parse(meta, nullptr, false);
    // end() stands for an absent field. The condition below tests for it before looking at the
    // value, so the order of its parts matters.
    const auto played = metaJson.is_object() ? metaJson.find("playedTimeSeconds") : metaJson.end();
    const auto revision = metaJson.is_object() ? metaJson.find("revision") : metaJson.end();
    // The played time is required, but a missing revision is accepted and read as 0; a revision of
    // another type is an error.
    if (metaJson.is_discarded() || !metaJson.is_object() || played == metaJson.end() ||
        !played->is_number_integer() || (revision != metaJson.end() && !revision->is_number_integer())) {
        result.error =
            MetaFile(name).string() + ": expected {\"playedTimeSeconds\": integer, \"revision\": integer}";
        return result;
    }
    result.ok = true;
    result.game =
        SavedGame{std::vector<std::uint8_t>(bytes.begin(), bytes.end()), played->get<std::int64_t>(),
                  revision == metaJson.end() ? 0 : revision->get<std::int64_t>()};
    return result;
}

// Refuses to overwrite only when the stored copy has changed since baseRevision and was played
// longer. With revision 5 and 900 seconds stored, a commit of 600 seconds based on 4 gives
// KeptLonger; based on 5 it is written. With equal times the new data wins. KeptLonger sets no
// error text, and baseRevision changes only on Written.
LocalGameServices::CommitOutcome LocalGameServices::Commit(const std::string& name,
                                                           const std::vector<std::uint8_t>& data,
                                                           std::int64_t playedSeconds,
                                                           std::int64_t& baseRevision, std::string& error) {
    const OpenResult stored = Open(name);
    const std::int64_t storedRevision = stored.game ? stored.game->revision : 0;
    if (stored.game && storedRevision != baseRevision && stored.game->playedSeconds > playedSeconds) {
        return CommitOutcome::KeptLonger;
    }
    std::error_code code;
    std::filesystem::create_directories(_root, code);
    if (code) {
        error = code.message();
        return CommitOutcome::Failed;
    }
    // Counts on from the higher of the two, so the number also grows when nothing is stored:
    // stored 0 and base 7 give 8, stored 5 and base 4 give 6.
    const std::int64_t revision = std::max(storedRevision, baseRevision) + 1;
    const nlohmann::json meta = {{"playedTimeSeconds", playedSeconds}, {"revision", revision}};
    const std::string bytes(data.begin(), data.end());
    // The metadata goes second: a crash between the two writes leaves new bytes with the old time,
    // which only makes this copy look older than it is.
    if (!Toolkit::AtomicFile::Write(DataFile(name), bytes, error) ||
        !Toolkit::AtomicFile::Write(MetaFile(name), meta.dump(), error)) {
        return CommitOutcome::Failed;
    }
    // Moved on only after both writes succeed, so the caller's next commit matches the stored
    // revision and is not taken for a conflict.
    baseRevision = revision;
    return CommitOutcome::Written;
}

} // namespace Sdk

namespace Sdk {

// Progress only rises: with 40 stored, a report of 30 returns true and writes nothing. True
// therefore means the stored progress is at least the reported one.
bool LocalGameServices::ReportProgress(const std::string& achievementId, double percent, std::string& error) {
    if (!_signedIn) {
        error = "not signed in";
        return false;
    }
    nlohmann::json achievements = ReadArray(_root / ACHIEVEMENTS_FILE);
    nlohmann::json& entry = Entry(achievements, "id", achievementId);
    // Brings reports into 0 to 100, so 130 counts as 100 and reaches the unlock test below.
    const double clamped = std::clamp(percent, 0.0, 100.0);
    const double previous = entry.value("percent", 0.0);
    // A new entry has no percent and reads as 0; the contains test lets a first report of 0 be
    // stored instead of being dropped as no progress.
    if (clamped <= previous && entry.contains("percent")) {
        return true;
    }
    entry["percent"] = clamped;
    // A missing or zero unlockedAt means not unlocked yet, so the time is set once and never moved
    // by a later report.
    if (clamped >= 100.0 && entry.value("unlockedAt", std::int64_t{0}) == 0) {
        entry["unlockedAt"] = Now();
    }
    std::error_code code;
    std::filesystem::create_directories(_root, code);
    return Toolkit::AtomicFile::Write(_root / ACHIEVEMENTS_FILE, achievements.dump(), error);
}

// Keeps the highest value for each leaderboard; a lower or equal one returns true without a write.
bool LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t value,
                                    std::string& error) {
    if (!_signedIn) {
        error = "not signed in";
        return false;
    }
    nlohmann::json scores = ReadArray(_root / LEADERBOARDS_FILE);
    nlohmann::json& entry = Entry(scores, "leaderboardId", leaderboardId);
    // Without the contains test, a first score of -20 would lose to the default 0 and never be
    // stored.
    if (entry.contains("best") && value <= entry.value("best", std::int64_t{0})) {
        return true;
    }
    entry["best"] = value;
    // Set only along with a new best, so it tells when the best was reached, not when the last
    // score came in.
    entry["reportedAt"] = Now();
    std::error_code code;
    std::filesystem::create_directories(_root, code);
    return Toolkit::AtomicFile::Write(_root / LEADERBOARDS_FILE, scores.dump(), error);
}

std::vector<LocalGameServices::Achievement> LocalGameServices::Achievements() const {
    std::vector<Achievement> result;
    for (const nlohmann::json& entry : ReadArray(_root / ACHIEVEMENTS_FILE)) {
        // get<std::string>() throws on another type, so an entry without a text id is left out and
        // the rest are still listed. Missing numbers read as 0.
        if (entry.is_object() && entry.contains("id") && entry["id"].is_string()) {
            result.push_back({entry["id"].get<std::string>(), entry.value("percent", 0.0),
                              entry.value("unlockedAt", std::int64_t{0})});
        }
    }
    return result;
}

// Lists the boards in the order they were first reported, since Entry appends new ones at the end;
// it does not sort by score.
std::vector<LocalGameServices::Score> LocalGameServices::Scores() const {
    std::vector<Score> result;
    for (const nlohmann::json& entry : ReadArray(_root / LEADERBOARDS_FILE)) {
        if (entry.is_object() && entry.contains("leaderboardId") && entry["leaderboardId"].is_string()) {
            result.push_back({entry["leaderboardId"].get<std::string>(), entry.value("best", std::int64_t{0}),
                              entry.value("reportedAt", std::int64_t{0})});
        }
    }
    return result;
}

} // namespace Sdk
