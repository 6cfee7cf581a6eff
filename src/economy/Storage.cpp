/*
 * Turns resource units into an experience rate capped by the storage level, and sells higher
 * levels for money. PlaceResources works out how many units fit, passes the gain to
 * AddStorageExperiencePerSecond, which holds the rate within capacity, and then takes the placed
 * units from the resource stack. BuyUpgrade checks and pays before it calls UpgradeStorage, which
 * charges nothing itself. Level and rate are read from the player's state on each use, not cached
 * here.
 */
#include "economy/Storage.h"

#include <algorithm>
#include <cmath>

#include "content/GameData.h"
#include "content/ResourceItemData.h"
#include "core/GameState.h"
#include "economy/EconomyGame.h"
#include "economy/EconomyMath.h"

namespace Brannok {

namespace {

constexpr const char* CAPACITY_UPGRADE_ID = "storage_capacity_multiplier";

// The units of the resource stack with the id (0 when there is none).
int StackCount(const PlayerState& player, const std::string& id) {
    const auto& stacks = player.ResourceItems;
    const auto stack =
        std::find_if(stacks.begin(), stacks.end(), [&](const ResourceItemState& s) { return s.Id == id; });
    return stack == stacks.end() ? 0 : std::max(0, stack->Count.Value());
}

} // namespace

Storage::Storage(EconomyGame& game) : _game(game) {}

StorageState& Storage::State() const {
    return _game.State().PlayerState.StorageState;
}

int Storage::GetStorageMaxExperiencePerSecond(int storageLevel) const {
    return _game.GameData().GetStorageMaxExperiencePerSecond(storageLevel,
                                                             _game.RebirthUpgradeBonus(CAPACITY_UPGRADE_ID));
}

int Storage::GetStorageUpgradePrice(int storageLevel) const {
    return _game.GameData().GetStorageUpgradePrice(storageLevel);
}

bool Storage::IsMaxLevel() const {
    return State().Level >= _game.GameData().MaxStorageLevel;
}

bool Storage::CanUpgradeStorage() const {
    return !IsMaxLevel() && _game.State().PlayerState.Money >= GetStorageUpgradePrice(State().Level);
}

void Storage::UpgradeStorage() {
    // At the top level the value stays put, but the level notification is still sent.
    State().Level = std::min(State().Level + 1, _game.GameData().MaxStorageLevel);
    _game.StorageLevelChanged();
}

bool Storage::BuyUpgrade() {
    if (!CanUpgradeStorage()) {
        return false;
    }
    // Payment comes before the upgrade because the price follows the current level: going from 3
    // to 4 costs the price of level 3.
    _game.AddMoney(-GetStorageUpgradePrice(State().Level));
    UpgradeStorage();
    return true;
}

void Storage::AddStorageExperiencePerSecond(float count) {
    const float capacity = static_cast<float>(GetStorageMaxExperiencePerSecond(State().Level));
    const float rate = State().ExperiencePerSecond + count;
    // NaN is caught first because clamp would let it through and every later sum would stay NaN. A
    // negative count lowers the rate, stopping at 0.
    State().ExperiencePerSecond = std::isnan(rate) ? 0.0f : std::clamp(rate, 0.0f, capacity);
    _game.ExperiencePerSecondChanged();
}

float Storage::ExperiencePerUnit(const ResourceItemData& resource) const {
    return resource.ExperiencePerSecond * _game.ExperiencePerSecondMultiplier();
}

int Storage::PlaceResources(const std::string& chosenId, int count) {
    // A copy: the id may live in a stack that moves when the resource list grows.
    const std::string resourceId = chosenId;
    const ResourceItemData* resource = _game.FindResourceItem(resourceId);
    PlayerState& player = _game.State().PlayerState;
    // A zero or negative request ends up at 0 or below here and is refused with the unknown ids.
    const int chosen = std::min(count, StackCount(player, resourceId));
    if (resource == nullptr || chosen <= 0) {
        return 0;
    }
    const double perUnit = ExperiencePerUnit(*resource);
    const double room =
        static_cast<double>(GetStorageMaxExperiencePerSecond(State().Level)) - State().ExperiencePerSecond;
    const double added = perUnit * chosen;
    int placed = chosen;
    // Also guards the division below: a resource that yields nothing, or a full storage, consumes
    // no units.
    if (perUnit <= 0.0 || room <= 0.0) {
        placed = 0;
    } else if (added > room) {
        // Only the units that fill the storage, the last one rounded up.
        placed = chosen - static_cast<int>((added - room) / perUnit);
    }
    if (placed <= 0) {
        return 0;
    }
    player.Stats.PlacedItemsToStorage = EconomyMath::Add(player.Stats.PlacedItemsToStorage, placed);
    _game.CounterChanged(EconomyCounter::PlacedItemsToStorage, player.Stats.PlacedItemsToStorage);
    // This is the gain of all chosen units, even those that do not fit; the clamp inside cuts it,
    // so in that example 20 is passed and the rate rises by 7.
    AddStorageExperiencePerSecond(static_cast<float>(added));
    _game.AddResourceItem(resourceId, -placed);
    return placed;
}

} // namespace Brannok
