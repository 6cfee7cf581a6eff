/*
 * Answers the questions about tutorials, rebirth upgrades and placed runes that are the same for
 * every kind of game. The answers are built only on the virtual State, FindItem and
 * FindRebirthUpgrade, so an implementation gets them by supplying those three.
 */
#include "mining/MiningGame.h"

#include <algorithm>

#include "content/RebirthUpgrade.h"
#include "content/RuneItemData.h"
#include "core/GameState.h"
#include "core/RebirthBonus.h"
#include "core/helpers/PlayerRecords.h"
#include "platform/engine/Log.h"

namespace Brannok {

float MiningGame::PlacedRune::FirstValue() const {
    return data->GetFirstValue(level);
}

float MiningGame::PlacedRune::SecondValue() const {
    return data->GetSecondValue(level);
}

bool MiningGame::IsTutorialCompleted(std::string_view id) {
    return Helpers::PlayerRecords::IsTutorialCompleted(State().PlayerState, id);
}

int MiningGame::RebirthUpgradeLevel(std::string_view id) {
    return RebirthBonus::Level(State().PlayerState, id);
}

float MiningGame::RebirthUpgradeValue(std::string_view id) {
    const RebirthUpgrade* upgrade = FindRebirthUpgrade(id);
    return upgrade == nullptr ? 0.0f : upgrade->Value;
}

float MiningGame::RebirthUpgradeBonus(std::string_view id) {
    return RebirthBonus::Bonus(FindRebirthUpgrade(id), State().PlayerState, id);
}

// Empty sockets are skipped and the first match wins, so a second rune with the same id adds
// nothing. Without a pickaxe state the result is empty, which callers detect by its null data.
MiningGame::PlacedRune MiningGame::FindPlacedRune(std::string_view id) {
    const auto& pickaxe = State().PlayerState.PickaxeState;
    if (!pickaxe) {
        return {};
    }
    for (const auto& socket : pickaxe->Runes) {
        if (!socket || socket->Id != id) {
            continue;
        }
        // The cast gives null both for an unknown id and for an item that is not a rune.
        const auto* rune = dynamic_cast<const RuneItemData*>(FindItem(id));
        if (rune == nullptr) {
            Engine::Log::Error("Placed rune " + std::string(id) + " has no rune definition");
            return {};
        }
        return {rune, socket->Level};
    }
    return {};
}

} // namespace Brannok
