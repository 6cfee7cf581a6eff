#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"

namespace Toolkit {
class SecurePrefs;
}

namespace Brannok {

class GameManager;

// What the statistics show that the saved game does not record: when the save was started, the money and
// experience earned over its life (spending and rebirths lower what the save holds) and the blocks destroyed
// in each cave. The record lives in the local store beside the save, under its own key, and is put there
// just before each save so the same atomic write keeps both; the save's own records never hold it, so every
// saved form stays as it is. Counting starts on this installation: a new game counts from its start, an
// older save from the first run with this record, and an import or a restore starts counting again (the
// imported text does not carry the record). Offline blocks go to the cave mined while away.
class LifetimeRecords {
public:
    // The local store's key of the record.
    static constexpr const char* KEY = "player_records";

    // The counted numbers.
    struct Record {
        std::int64_t StartedTimestamp = 0; // trusted time the save was started; 0 when it is not known
        std::int64_t CountingSince = 0;    // trusted time counting began on this installation
        std::int64_t MoneyEarned = 0;      // money gained, before any was spent
        std::int64_t ExperienceEarned = 0; // experience gained, before any was spent
        std::vector<std::pair<std::string, std::int64_t>>
            BlocksByCave;               // cave id, blocks, in first-seen order
        std::int64_t CountedBlocks = 0; // the save's Stats.BlockDestroyed already shared out among the caves

        // Blocks counted in the cave (0 when none).
        std::int64_t BlocksIn(const std::string& caveId) const;
        // Adds blocks to a cave's count, appending the cave when it is new.
        void AddBlocks(const std::string& caveId, std::int64_t count);
        // The record as the stored JSON text.
        std::string ToText() const;
        // Reads a stored text; nothing, with the reason in `error`, for a text of the wrong shape or a
        // negative or non-integer number.
        static std::optional<Record> FromText(const std::string& text, std::string& error);
        bool operator==(const Record&) const = default;
    };

    // Counts for the game manager's save, reading the record the store holds (a broken one is logged and
    // counting starts again); both must outlive this object.
    LifetimeRecords(GameManager& gameManager, Toolkit::SecurePrefs& store);

    // The record with everything counted until now (blocks since the last save shared out too); an empty
    // record before the first save.
    Record Current() const;
    // True when the record counts from the save's start (a new game made on this installation).
    bool CountsWholeLife() const;

private:
    // Starts the record when the game first changes or saves: from the store's record, or anew.
    void StartCounting();
    // Starts counting if need be, gives the blocks destroyed since the last time to the cave they were
    // destroyed in (the cave current then) and notes the current cave. Every earning and every cave change
    // runs it, and each destroyed block earns experience, so blocks land in the right cave.
    void Track();
    // Tracks, then puts the record in the store (in memory, for the save that follows).
    void OnSaving();
    // A replaced save starts a new count.
    void OnReplacing();
    // The trusted time arrived after offline play: the record's times taken from `from` on move by `by`.
    void MoveOfflineStamps(std::int64_t from, std::int64_t by);

    GameManager& _gameManager;
    Toolkit::SecurePrefs& _store;
    std::optional<Record> _stored; // what the store held at start, until counting starts
    std::optional<Record> _record;
    std::string _cave; // the cave the blocks since the last share-out were destroyed in
    Engine::SubscriptionBag _subscriptions;
};

} // namespace Brannok
