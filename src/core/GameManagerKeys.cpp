/*
 * Keeps the player's key counts, one field per rarity, and passes key drops and chest openings on
 * to task progress. Adding and reading both find the field through the same switch, so a rarity
 * outside the five is ignored when adding and counts as 0 when reading. An addition stores the new
 * count first, then raises the change event and logs all five counts, so listeners and the log see
 * the new total.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/GameManager.h"

namespace Brannok {

namespace {

// The key count field of a rarity; null outside the five rarities.
Toolkit::SecureInt* KeyField(PlayerState& player, RarityType rarity) {
    switch (rarity) {
    case RarityType::Common:
        return &player.CommonKeyCount;
    case RarityType::Rare:
        return &player.RareKeyCount;
    case RarityType::Epic:
        return &player.EpicKeyCount;
    case RarityType::Mythical:
        return &player.MythicalKeyCount;
    case RarityType::Legendary:
        return &player.LegendaryKeyCount;
    }
    return nullptr;
}

// a + b held inside the 32-bit range, so a count never wraps.
int SaturatingAdd(int a, int b) {
    // The sum is made in 64 bits because a 32-bit one could overflow before the clamp: 2147483647
    // + 1 is 2147483648 here and comes back as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void GameManager::AddKey(RarityType rarity, int count) {
    Toolkit::SecureInt* field = KeyField(_gameState->PlayerState, rarity);
    // A count of 0 leaves before the event and the log entry, so neither reports a change that did
    // not happen.
    if (field == nullptr || count == 0) {
        return;
    }
    *field = SaturatingAdd(field->Value(), count);
    onKeyChanged.Raise();
    PlayerState& player = _gameState->PlayerState;
    LogProductEvent("key_count", {{"CommonKeyCount", std::to_string(player.CommonKeyCount.Value())},
                                  {"RareKeyCount", std::to_string(player.RareKeyCount.Value())},
                                  {"EpicKeyCount", std::to_string(player.EpicKeyCount.Value())},
                                  {"MythicalKeyCount", std::to_string(player.MythicalKeyCount.Value())},
                                  {"LegendaryKeyCount", std::to_string(player.LegendaryKeyCount.Value())}});
}

int GameManager::GetPlayerKeyCount(RarityType rarity) const {
    Toolkit::SecureInt* field = KeyField(_gameState->PlayerState, rarity);
    return field == nullptr ? 0 : field->Value();
}

void GameManager::OnKeyDropped(RarityType rarity) {
    // The handler may be unset. The key count stays as it is here; AddKey changes that.
    if (TaskProgress.OnKeyDropped) {
        TaskProgress.OnKeyDropped(rarity);
    }
}

void GameManager::OnChestOpened(RarityType rarity) {
    if (TaskProgress.OnChestOpened) {
        TaskProgress.OnChestOpened(rarity);
    }
}

} // namespace Brannok
