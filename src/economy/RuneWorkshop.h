#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/ItemData.h"
#include "core/ItemState.h"

namespace Brannok {

class GameManager;
struct PickaxeRuneState;
struct RuneItemData;

// The rules of the pickaxe's three rune sockets and of combining runes: placing a rune (it may break),
// feeding a placed rune another of its kind (success raises its level, failure lowers it and can free the
// socket), destroying a placed rune with a hammer, and melting runes of one kind into one whose chance is
// the sum of theirs. Every chance is rolled with RuneChance's rule. Stacks are known by their id and
// custom value (the counts are read from the inventory when used). Placing and connecting save the game;
// combining is kept by the next periodic save.
class RuneWorkshop {
public:
    // Rolls at a percentage: true on success.
    using Roll = std::function<bool(int percentage)>;

    // What placing a rune came to.
    enum class PlaceResult {
        NotPlaced,     // no rune, no such stack, a bad or taken socket: nothing changed
        AlreadyPlaced, // a socket already holds a rune of this id: nothing consumed
        Placed,        // the rune sits in the socket at level 1
        Broken         // the rune broke and is gone
    };

    // What connecting a stack to a placed rune came to.
    struct ConnectResult {
        bool IsBroken = false;                // a hammer hit, or a fed rune failed
        int LevelBefore = 0;                  // the placed rune's level before the connection
        ItemType ChosenType = ItemType::Rune; // the kind of the stack used
        bool RuneGone = false;                // the socket is free now
    };

    // Works on the game manager's live state, rolling with its random source; it must outlive this.
    explicit RuneWorkshop(GameManager& gameManager);
    // Works on the game manager's live state with the given roll.
    RuneWorkshop(GameManager& gameManager, Roll roll);

    // The rune placed in the socket, null when the socket is free or out of range.
    const PickaxeRuneState* PlacedRune(int slotIndex) const;
    // The definition of the rune placed in the socket, null when there is none.
    const RuneItemData* PlacedRuneData(int slotIndex) const;
    // True when some socket holds a rune of the id.
    bool IsPlaced(const std::string& runeId) const;

    // Places one rune of the stack into a free socket: refused (AlreadyPlaced) when a socket holds the same
    // rune; else takes one unit, rolls its chance, sets the socket to level 1 or counts a broken rune
    // (raising onBreakRuneCountChanged), saves, logs "place_rune" and raises onPickaxeRunesChanged.
    PlaceResult Place(int slotIndex, const ItemState& stack);
    // True when the stack can be connected to the socket's rune: a hammer always, a rune of the same id
    // only while the placed rune is below its MaxLevel; the stack must be in the inventory.
    bool CanConnect(int slotIndex, const ItemState& stack) const;
    // Connects one unit of the stack to the socket's rune: a hammer that hits destroys it, a rune that
    // fails lowers its level by one (freeing the socket at 0), a rune that succeeds raises it; logs
    // "destroy_rune" or "upgrade_rune", counts a broken rune, raises onPickaxeRunesChanged and saves.
    // Nothing when CanConnect is false.
    std::optional<ConnectResult> Connect(int slotIndex, const ItemState& stack);

    // True when the stacks (one per combine slot) are runes of one id held in enough units, and the
    // money pays the price.
    bool CanCombine(const std::vector<ItemState>& stacks, int price) const;
    // Counts the combination (raising onCombineRuneCountChanged), takes one unit of each stack, adds one
    // rune of the first stack's id whose chance is the sum of theirs (at most 100%), takes the price and
    // logs "combine_runes". Returns the new stack's identity; nothing when CanCombine is false.
    std::optional<ItemState> Combine(const std::vector<ItemState>& stacks, int price);

private:
    // The live inventory stack of the identity, null when there is none.
    const ItemState* FindStack(const ItemState& identity) const;
    // Adds 1 to Stats.BreakRuneCount and raises its notification.
    void CountBrokenRune();
    // "CaveLevel" and "RebirthCount" followed by the given properties.
    std::vector<std::pair<std::string, std::string>>
    EventProperties(std::vector<std::pair<std::string, std::string>> more) const;

    GameManager& _gameManager;
    Roll _roll;
};

} // namespace Brannok
