/*
 * Checks a requested rune action against the inventory, the sockets and the content definitions,
 * then carries it out on the game manager's live state. Place and Connect spend the unit before
 * they roll, so a failed attempt costs it too, and both report a break through CountBrokenRune.
 * Combine does not roll: it swaps units and money for one stronger rune. A refused action returns
 * before anything has changed. PlacedRune decides whether a socket is in use, and the other checks
 * build on it.
 */
#include "economy/RuneWorkshop.h"

#include <algorithm>
#include <map>

#include "content/GameContent.h"
#include "content/RuneItemData.h"
#include "core/GameManager.h"
#include "economy/RuneChance.h"

namespace Brannok {

namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

bool ValidSlot(int slotIndex) {
    return slotIndex >= 0 && slotIndex < PickaxeState::RUNE_SOCKETS;
}

} // namespace

// The lambda holds a reference to the game manager and asks it for the random source at each roll.
RuneWorkshop::RuneWorkshop(GameManager& gameManager)
    : RuneWorkshop(gameManager, [&gameManager](int percentage) {
          return RuneChance::Roll(gameManager.Random(), percentage);
      }) {}

RuneWorkshop::RuneWorkshop(GameManager& gameManager, Roll roll)
    : _gameManager(gameManager), _roll(std::move(roll)) {}

const PickaxeRuneState* RuneWorkshop::PlacedRune(int slotIndex) const {
    if (!ValidSlot(slotIndex)) {
        return nullptr;
    }
    const auto& socket = _gameManager.PickaxeState().Runes[static_cast<std::size_t>(slotIndex)];
    // A socket whose state has an empty id also counts as free. The pointer leads into the socket
    // itself, so it must not be kept across a change to that socket.
    return socket && !socket->Id.empty() ? &*socket : nullptr;
}

const RuneItemData* RuneWorkshop::PlacedRuneData(int slotIndex) const {
    const PickaxeRuneState* rune = PlacedRune(slotIndex);
    // Also null when the content does not know the placed id as a rune; CanConnect then refuses
    // every stack, hammers included.
    return rune != nullptr ? _gameManager.Content().FindItemAs<RuneItemData>(rune->Id) : nullptr;
}

bool RuneWorkshop::IsPlaced(const std::string& runeId) const {
    for (int i = 0; i < PickaxeState::RUNE_SOCKETS; ++i) {
        const PickaxeRuneState* rune = PlacedRune(i);
        if (rune != nullptr && rune->Id == runeId) {
            return true;
        }
    }
    return false;
}

const ItemState* RuneWorkshop::FindStack(const ItemState& identity) const {
    const auto& items = _gameManager.GameState().PlayerState.Items;
    // Id and custom value form the identity together: units of one rune at "40%" and at "45%" are
    // separate stacks.
    const auto stack = std::find_if(items.begin(), items.end(), [&](const ItemState& s) {
        return s.Id == identity.Id && s.CustomValue == identity.CustomValue;
    });
    // An emptied stack counts as absent. The pointer leads into the live inventory, so use it
    // before the inventory changes.
    return stack != items.end() && stack->Count > 0 ? &*stack : nullptr;
}

void RuneWorkshop::CountBrokenRune() {
    PlayerStatsState& stats = _gameManager.GameState().PlayerState.Stats;
    // Reached for a hammer hit and for a failed feed that merely lowers the level, so this can
    // exceed the number of sockets freed.
    stats.BreakRuneCount += 1;
    _gameManager.onBreakRuneCountChanged.Raise(stats.BreakRuneCount);
}

std::vector<std::pair<std::string, std::string>>
RuneWorkshop::EventProperties(std::vector<std::pair<std::string, std::string>> more) const {
    const PlayerState& player = _gameManager.GameState().PlayerState;
    std::vector<std::pair<std::string, std::string>> properties = {
        {"CaveLevel", std::to_string(player.CaveLevel.Value())},
        {"RebirthCount", std::to_string(player.Stats.RebirthCount.Value())}};
    properties.insert(properties.end(), more.begin(), more.end());
    return properties;
}

RuneWorkshop::PlaceResult RuneWorkshop::Place(int slotIndex, const ItemState& stack) {
    // The stack may leave the inventory below, so it is known by its identity from here on.
    const std::string id = stack.Id;
    const std::string customValue = stack.CustomValue;
    const auto* rune = _gameManager.Content().FindItemAs<RuneItemData>(id);
    if (rune == nullptr || !ValidSlot(slotIndex) || PlacedRune(slotIndex) != nullptr) {
        return PlaceResult::NotPlaced;
    }
    // Runs after the free-socket test, so aiming at a taken socket gives NotPlaced even if that
    // socket holds this same id.
    if (IsPlaced(id)) {
        return PlaceResult::AlreadyPlaced;
    }
    // The removal doubles as the check that the stack exists, since nothing earlier looks in the
    // inventory. Past this point the unit is spent whatever the roll says.
    if (!_gameManager.RemoveItemFromStack(id, customValue, 1)) {
        return PlaceResult::NotPlaced;
    }
    // With the default roll, "45%" places the rune on a draw of 45 and breaks it on 46. Text that
    // is no number counts as 0, which still succeeds on a draw of 0.
    const bool broken = !_roll(RuneChance::Percentage(customValue));
    if (broken) {
        CountBrokenRune();
    } else {
        PickaxeRuneState placed;
        placed.Id = id;
        placed.Level = 1;
        _gameManager.PickaxeState().Runes[static_cast<std::size_t>(slotIndex)] = placed;
    }
    // Saving waits until both the unit and the socket have changed, so the two are stored
    // together.
    _gameManager.SaveGame();
    _gameManager.LogProductEvent("place_rune",
                                 EventProperties({{"PlaceChance", customValue},
                                                  {"RuneType", std::string(EnumName(rune->RuneType))},
                                                  {"IsBroken", BoolText(broken)}}));
    _gameManager.onPickaxeRunesChanged.Raise();
    return broken ? PlaceResult::Broken : PlaceResult::Placed;
}

bool RuneWorkshop::CanConnect(int slotIndex, const ItemState& stack) const {
    const PickaxeRuneState* placed = PlacedRune(slotIndex);
    const RuneItemData* placedData = PlacedRuneData(slotIndex);
    const ItemData* chosen = _gameManager.Content().FindItem(stack.Id);
    if (placed == nullptr || placedData == nullptr || chosen == nullptr || FindStack(stack) == nullptr) {
        return false;
    }
    if (chosen->ItemType == ItemType::Hammer) {
        return true;
    }
    // Strictly below MaxLevel, which keeps the plain increment in Connect within the limit: with a
    // MaxLevel of 5, level 4 is accepted and level 5 refused.
    return chosen->ItemType == ItemType::Rune && stack.Id == placed->Id &&
           placed->Level < placedData->MaxLevel;
}

std::optional<RuneWorkshop::ConnectResult> RuneWorkshop::Connect(int slotIndex, const ItemState& stack) {
    if (!CanConnect(slotIndex, stack)) {
        return std::nullopt;
    }
    const std::string id = stack.Id;
    const std::string customValue = stack.CustomValue;
    const ItemData& chosen = *_gameManager.Content().FindItem(id);
    const RuneItemData& placedData = *PlacedRuneData(slotIndex);
    auto& socket = _gameManager.PickaxeState().Runes[static_cast<std::size_t>(slotIndex)];
    // CanConnect has just found this stack with a unit in it, so the result is not tested here.
    _gameManager.RemoveItemFromStack(id, customValue, 1);

    ConnectResult result;
    result.ChosenType = chosen.ItemType;
    result.LevelBefore = socket->Level;
    const bool hammer = chosen.ItemType == ItemType::Hammer;
    const bool success = _roll(RuneChance::Percentage(customValue));
    // Success means opposite things: a successful hammer destroys the placed rune, a successful
    // feed strengthens it. A hammer that fails is used up and leaves the rune as it was.
    result.IsBroken = hammer ? success : !success;
    _gameManager.LogProductEvent(hammer ? "destroy_rune" : "upgrade_rune",
                                 EventProperties({{"PlaceChance", customValue},
                                                  {"CurrentRuneLevel", std::to_string(result.LevelBefore)},
                                                  {"RuneType", std::string(EnumName(placedData.RuneType))},
                                                  {"IsBroken", BoolText(result.IsBroken)}}));
    if (result.IsBroken) {
        CountBrokenRune();
        // A failed feed takes level 3 to 2, or level 1 to 0, which frees the socket; a hammer hit
        // goes to 0 from any level.
        socket->Level = hammer ? 0 : socket->Level - 1;
        if (socket->Level <= 0) {
            socket.reset();
        }
    } else if (!hammer) {
        socket->Level += 1;
    }
    result.RuneGone = !socket.has_value();
    // Listeners run before the save here, while Place saves first, so game state they change is in
    // time for this save.
    _gameManager.onPickaxeRunesChanged.Raise();
    _gameManager.SaveGame();
    return result;
}

bool RuneWorkshop::CanCombine(const std::vector<ItemState>& stacks, int price) const {
    if (stacks.empty() || _gameManager.GameState().PlayerState.Money < price ||
        _gameManager.Content().FindItemAs<RuneItemData>(stacks.front().Id) == nullptr) {
        return false;
    }
    // One stack may fill several slots; it must hold a unit for each of them.
    std::map<std::pair<std::string, std::string>, int> uses;
    for (const ItemState& stack : stacks) {
        if (stack.Id != stacks.front().Id) {
            return false;
        }
        // Three slots filled from one "30%" stack become 3 uses of one key, so a stack of 2 is
        // refused although each slot alone would pass.
        ++uses[{stack.Id, stack.CustomValue}];
    }
    return std::all_of(uses.begin(), uses.end(), [this](const auto& use) {
        // The 0 only fills the count field; FindStack compares the id and the custom value.
        const ItemState* live = FindStack(ItemState{use.first.first, 0, use.first.second});
        return live != nullptr && live->Count >= use.second;
    });
}

std::optional<ItemState> RuneWorkshop::Combine(const std::vector<ItemState>& stacks, int price) {
    if (!CanCombine(stacks, price)) {
        return std::nullopt;
    }
    // The copy keeps the ids and chances readable while listeners run and stacks leave the
    // inventory; the id reference below points into it.
    const std::vector<ItemState> chosen = stacks;
    PlayerStatsState& stats = _gameManager.GameState().PlayerState.Stats;
    stats.CombineRuneCount += 1;
    // Listeners are told before units or money move, so they still see the old inventory.
    _gameManager.onCombineRuneCountChanged.Raise(stats.CombineRuneCount);
    int sum = 0;
    for (const ItemState& stack : chosen) {
        _gameManager.RemoveItemFromStack(stack.Id, stack.CustomValue, 1);
        sum += RuneChance::Percentage(stack.CustomValue);
    }
    const std::string& id = chosen.front().Id;
    // Chances of 20% and 25% make "45%"; 40%, 35% and 30% add up to 105 and make "100%".
    const ItemState made =
        _gameManager.AddItem(id, 1, RuneChance::Text(std::clamp(sum, 0, RuneChance::MAX_PERCENTAGE)));
    _gameManager.AddMoney(-price);
    _gameManager.LogProductEvent("combine_runes", {{"RuneID", id}});
    return made;
}

} // namespace Brannok
