/*
 * Keeps totals of money, experience and blocks per cave under a key of their own in the encrypted
 * store. The constructor reads the stored record into _stored; the first event that needs counting
 * moves it, or a new one, into _record. Money and experience are added as their events arrive,
 * while blocks are found by comparing the player's destroyed-block total with CountedBlocks and
 * credited to the cave remembered in _cave. Each save event brings the record up to date and
 * writes it. Apart from the constructor and the stamp move, the work reads the game state, so the
 * events must come when one exists.
 */
#include "core/LifetimeRecords.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "platform/engine/Log.h"
#include "platform/secure/SecurePrefs.h"
#include "services/ServerTimeManager.h"

namespace Brannok {

namespace {

constexpr std::int64_t LARGEST = std::numeric_limits<std::int64_t>::max();

// a + b for two counts of 0 or more, held at the largest value instead of wrapping.
std::int64_t AddCount(std::int64_t a, std::int64_t b) {
    // Subtracting first keeps the test itself from overflowing. With a = LARGEST - 2, adding 2
    // gives exactly LARGEST, and adding 5 is held there.
    return a > LARGEST - b ? LARGEST : a + b;
}

// The count stored under the key: a whole number of 0 or more.
std::int64_t ReadCount(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    // Refuses a missing key, a fraction and also 3.0, which JSON reads as a floating number. An
    // unsigned value too large for the type turns negative in the conversion and is refused too.
    if (found == object.end() || !found->is_number_integer() || found->get<std::int64_t>() < 0) {
        throw std::invalid_argument(std::string("\"") + key + "\" must be a whole number of 0 or more");
    }
    return found->get<std::int64_t>();
}

} // namespace

// A cave with no entry counts as 0 blocks.
std::int64_t LifetimeRecords::Record::BlocksIn(const std::string& caveId) const {
    for (const auto& [id, count] : BlocksByCave) {
        if (id == caveId) {
            return count;
        }
    }
    return 0;
}

// Keeps one entry per cave id, in the order the caves were first added.
void LifetimeRecords::Record::AddBlocks(const std::string& caveId, std::int64_t count) {
    for (auto& [id, blocks] : BlocksByCave) {
        if (id == caveId) {
            blocks = AddCount(blocks, count);
            return;
        }
    }
    BlocksByCave.emplace_back(caveId, count);
}

// CountedBlocks is written with the totals so that, after a reload, blocks already credited are
// not credited again.
std::string LifetimeRecords::Record::ToText() const {
    nlohmann::ordered_json caves = nlohmann::ordered_json::array();
    for (const auto& [id, count] : BlocksByCave) {
        caves.push_back({{"Id", id}, {"Count", count}});
    }
    const nlohmann::ordered_json json = {{"StartedTimestamp", StartedTimestamp},
                                         {"CountingSince", CountingSince},
                                         {"MoneyEarned", MoneyEarned},
                                         {"ExperienceEarned", ExperienceEarned},
                                         {"BlocksByCave", caves},
                                         {"CountedBlocks", CountedBlocks}};
    return json.dump();
}

// Gives either a complete record or nullopt with the reason in error; a half-read record is not
// returned.
std::optional<LifetimeRecords::Record> LifetimeRecords::Record::FromText(const std::string& text,
                                                                         std::string& error) {
    // With exceptions off, broken text gives a discarded value, which the object test below
    // refuses.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        error = "the record is not a JSON object";
        return std::nullopt;
    }
    try {
        Record record;
        record.StartedTimestamp = ReadCount(json, "StartedTimestamp");
        record.CountingSince = ReadCount(json, "CountingSince");
        record.MoneyEarned = ReadCount(json, "MoneyEarned");
        record.ExperienceEarned = ReadCount(json, "ExperienceEarned");
        record.CountedBlocks = ReadCount(json, "CountedBlocks");
        const auto caves = json.find("BlocksByCave");
        if (caves == json.end() || !caves->is_array()) {
            throw std::invalid_argument("\"BlocksByCave\" must be a list");
        }
        for (const nlohmann::json& cave : *caves) {
            // The key is tested before it is read because cave is const, and indexing a const
            // object by a missing key is undefined. Empty ids are refused since an empty _cave
            // means that no cave is known.
            if (!cave.is_object() || !cave.contains("Id") || !cave["Id"].is_string() ||
                cave["Id"].get<std::string>().empty()) {
                throw std::invalid_argument("every entry of \"BlocksByCave\" needs a cave \"Id\"");
            }
            // Adding through AddBlocks merges entries that repeat an id: counts of 5 and 7 become
            // 12.
            record.AddBlocks(cave["Id"].get<std::string>(), ReadCount(cave, "Count"));
        }
        return record;
    } catch (const std::invalid_argument& e) {
        error = e.what();
    }
    return std::nullopt;
}

// Reads only the store, not the game state, so it can run before the game is loaded. Text that
// cannot be read leaves _stored empty, and StartCounting then makes a new record.
LifetimeRecords::LifetimeRecords(GameManager& gameManager, Toolkit::SecurePrefs& store)
    : _gameManager(gameManager), _store(store) {
    if (store.HasKey(KEY)) {
        std::string error;
        _stored = Record::FromText(store.GetString(KEY), error);
        if (!_stored) {
            Engine::Log::Warning("The lifetime records cannot be read (" + error +
                                 "): counting starts again");
        }
    }
    _subscriptions.Add(gameManager.onSaving.Subscribe([this] { OnSaving(); }));
    _subscriptions.Add(gameManager.onGameStateReplacing.Subscribe([this] { OnReplacing(); }));
    _subscriptions.Add(gameManager.onCaveChanged.Subscribe([this] { Track(); }));
    _subscriptions.Add(gameManager.onTrustedTimeArrived.Subscribe(
        [this](std::int64_t from, std::int64_t by) { MoveOfflineStamps(from, by); }));
    _subscriptions.Add(gameManager.onMoneyEarned.Subscribe([this](int count) {
        // Track comes first because it makes sure that _record exists before it is dereferenced.
        Track();
        _record->MoneyEarned = AddCount(_record->MoneyEarned, count);
    }));
    _subscriptions.Add(gameManager.onExperienceEarned.Subscribe([this](int count) {
        Track();
        _record->ExperienceEarned = AddCount(_record->ExperienceEarned, count);
    }));
}

// Gives up-to-date totals without changing the record. Blocks destroyed since the last Track are
// added to a copy: with 100 counted and 130 destroyed, the copy shows 30 more for _cave. Before
// counting begins it returns the stored record, or an empty one.
LifetimeRecords::Record LifetimeRecords::Current() const {
    if (!_record) {
        return _stored.value_or(Record{});
    }
    Record current = *_record;
    const std::int64_t blocks = _gameManager.GameState().PlayerState.Stats.BlockDestroyed;
    if (blocks > current.CountedBlocks && !_cave.empty()) {
        current.AddBlocks(_cave, blocks - current.CountedBlocks);
        current.CountedBlocks = blocks;
    }
    return current;
}

// A start of 0 means the game is older than its counting. Equal stamps mean that counting began
// with the game.
bool LifetimeRecords::CountsWholeLife() const {
    const Record current = Current();
    return current.StartedTimestamp != 0 && current.StartedTimestamp == current.CountingSince;
}

// Credits new blocks to the remembered cave before taking over the current one, so blocks mined
// before a cave change stay with the old cave. With 100 counted, 130 destroyed and a move from A
// to B, A gets 30 and later blocks go to B.
void LifetimeRecords::Track() {
    if (!_record) {
        StartCounting();
    }
    const PlayerState& player = _gameManager.GameState().PlayerState;
    const std::int64_t blocks = player.Stats.BlockDestroyed;
    // A save holding fewer blocks than were counted is counted on from where it stands.
    if (blocks > _record->CountedBlocks && !_cave.empty()) {
        _record->AddBlocks(_cave, blocks - _record->CountedBlocks);
    }
    // Set even when the total fell: after 100 counted and a save holding 80, a later total of 90
    // adds 10.
    _record->CountedBlocks = blocks;
    _cave = player.CurrentCave;
}

// Fills _record, from the stored record if there is one, and empties _stored, so at most one of
// the two holds a value.
void LifetimeRecords::StartCounting() {
    const PlayerState& player = _gameManager.GameState().PlayerState;
    if (_stored) {
        _record = std::exchange(_stored, std::nullopt);
    } else {
        // Nothing stored: a new game counts from its start, an older save from now on.
        const std::int64_t now = _gameManager.Services().serverTime.ServerTime();
        _record = Record{};
        _record->CountingSince = now;
        // Zero playtime gives both stamps the same time, which CountsWholeLife looks for; any
        // other playtime marks the start as unknown.
        _record->StartedTimestamp = player.PlaytimeSeconds == 0.0f ? now : 0;
        // Blocks destroyed before this moment belong to no known cave, so they are skipped.
        _record->CountedBlocks = player.Stats.BlockDestroyed;
    }
    _cave = player.CurrentCave;
}

// Track first brings in the blocks since the last event and creates _record if no event has done
// so.
void LifetimeRecords::OnSaving() {
    Track();
    _store.SetString(KEY, _record->ToText());
}

// Drops both records so that earlier totals do not carry over, and counts on from the block total
// and cave in the game state at this moment.
void LifetimeRecords::OnReplacing() {
    const PlayerState& player = _gameManager.GameState().PlayerState;
    _stored.reset();
    _record = Record{};
    _record->CountingSince = _gameManager.Services().serverTime.ServerTime();
    _record->CountedBlocks = player.Stats.BlockDestroyed;
    _cave = player.CurrentCave;
}

// Moves stamps made on the offline clock onto the trusted one. With from = 1000 and by = 500, a
// stamp of 1020 becomes 1520 and one of 999 stays. Two equal stamps move together, so
// CountsWholeLife keeps its answer.
void LifetimeRecords::MoveOfflineStamps(std::int64_t from, std::int64_t by) {
    // The trusted time can arrive before or after the first Track, so either record may be the one
    // in use.
    for (std::optional<Record>* record : {&_record, &_stored}) {
        if (!*record) {
            continue;
        }
        for (std::int64_t* stamp : {&(*record)->StartedTimestamp, &(*record)->CountingSince}) {
            // The test against 0 leaves the mark for an unknown start alone.
            if (*stamp >= from && *stamp > 0) {
                *stamp += by;
            }
        }
    }
}

} // namespace Brannok
