#pragma once

#include <string>

#include "platform/engine/Event.h"

namespace Brannok {

class EconomyGame;
struct GeodeBreakState;
struct GeodeItemData;
struct ItemData;
struct ItemState;

// The geode rules: the player loads one geode kind; one geode at a time leaves the inventory and
// becomes the active geode, which breaks after as many taps as its health and yields resource units
// or money drawn from its drop table; then the next geode of the kind moves up by itself.
class GeodeBreaking {
public:
    // What a broken geode gave: the drawn item (null when the table gave nothing) and its amount
    // (resource units or money; 0 for any other kind).
    struct Drop {
        const ItemData* Item = nullptr;
        int Amount = 0;
    };
    // What a tap did.
    enum class TapResult { None, Damaged, Broken };

    // Works on the game's geode state; the game must outlive this.
    explicit GeodeBreaking(EconomyGame& game);

    // The geode slots' saved record.
    GeodeBreakState& State() const;
    // The definition of the geode being broken; null when none is active.
    const GeodeItemData* ActiveGeode() const;
    // The inventory stack of the loaded kind; null when the slot is empty or the kind ran out.
    const ItemState* LoadedStack() const;
    // The definition of the loaded kind while geodes of it are left; null otherwise.
    const GeodeItemData* LoadedGeode() const;
    // Loads a geode kind from the inventory; with no active geode one moves up at once. Ids that are
    // not geodes are ignored.
    void LoadGeode(const std::string& id);
    // With no active geode, moves one geode of the loaded kind out of the inventory to the active
    // place; the slot empties when that was the last one.
    void MoveOneToActiveSlot();
    // Taps made on the active geode (not saved).
    int Damage() const { return _damage; }
    // Forgets the taps made so far (the panel was left).
    void ResetDamage() { _damage = 0; }
    // One tap on the active geode; the tap that reaches its health breaks it.
    TapResult DoDamage();
    // Breaks the active geode: tells the tasks, logs it, moves the next one up and pays one draw of
    // its drop table. Returns what it gave.
    Drop BreakGeode();
    // What the last broken geode gave.
    const Drop& LastDrop() const { return _lastDrop; }

    // Raised with the geode id whenever a geode breaks (the tasks listen).
    Engine::Event<std::string> onGeodeBroken;

private:
    EconomyGame& _game;
    int _damage = 0;
    Drop _lastDrop;
};

} // namespace Brannok
