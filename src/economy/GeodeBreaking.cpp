/*
 * Moves geodes from the inventory through a loaded slot to an active slot, counts taps on the
 * active one and pays its drop. Both slots are ids in the saved state, while the tap count and
 * last drop live only in this object. LoadGeode and BreakGeode both refill the active slot through
 * MoveOneToActiveSlot, which does nothing while a geode is active.
 */
#include "economy/GeodeBreaking.h"

#include <algorithm>

#include "content/GameData.h"
#include "content/GeodeItemData.h"
#include "core/GameState.h"
#include "economy/EconomyGame.h"
#include "economy/EconomyMath.h"

namespace Brannok {

GeodeBreaking::GeodeBreaking(EconomyGame& game) : _game(game) {}

GeodeBreakState& GeodeBreaking::State() const {
    return _game.State().PlayerState.GeodeBreak;
}

const GeodeItemData* GeodeBreaking::ActiveGeode() const {
    const std::string& id = State().ActiveGeodeItemId;
    // The cast also gives null for an id that belongs to another kind of item.
    return id.empty() ? nullptr : dynamic_cast<const GeodeItemData*>(_game.FindItem(id));
}

const ItemState* GeodeBreaking::LoadedStack() const {
    const std::string& id = State().MainGeodeItemId;
    if (id.empty()) {
        return nullptr;
    }
    const auto& items = _game.State().PlayerState.Items;
    const auto stack =
        std::find_if(items.begin(), items.end(), [&](const ItemState& s) { return s.Id == id; });
    // Points into the inventory itself, so fetch it again after anything that changes the items.
    return stack == items.end() || stack->Count <= 0 ? nullptr : &*stack;
}

const GeodeItemData* GeodeBreaking::LoadedGeode() const {
    return LoadedStack() == nullptr
               ? nullptr
               : dynamic_cast<const GeodeItemData*>(_game.FindItem(State().MainGeodeItemId));
}

void GeodeBreaking::LoadGeode(const std::string& id) {
    if (dynamic_cast<const GeodeItemData*>(_game.FindItem(id)) == nullptr) {
        return;
    }
    State().MainGeodeItemId = id;
    // An active id without a definition (removed from the content) counts as no active geode.
    if (ActiveGeode() == nullptr) {
        MoveOneToActiveSlot();
    }
}

void GeodeBreaking::MoveOneToActiveSlot() {
    GeodeBreakState& state = State();
    if (ActiveGeode() != nullptr) {
        return; // the active geode is finished first
    }
    if (LoadedStack() == nullptr) {
        state.MainGeodeItemId.clear();
        return;
    }
    const std::string id = state.MainGeodeItemId;
    _game.RemoveItemFromInventory(id, 1);
    state.ActiveGeodeItemId = id;
    _damage = 0;
    // Checked again after the removal: from a stack of 3, two are left and the kind stays loaded;
    // from a stack of 1, the slot empties.
    if (LoadedStack() == nullptr) {
        state.MainGeodeItemId.clear();
    }
}

GeodeBreaking::TapResult GeodeBreaking::DoDamage() {
    const GeodeItemData* geode = ActiveGeode();
    if (geode == nullptr) {
        return TapResult::None;
    }
    ++_damage;
    // With a health of 3, taps one and two damage and the third breaks.
    if (_damage < geode->Health) {
        return TapResult::Damaged;
    }
    BreakGeode();
    return TapResult::Broken;
}

GeodeBreaking::Drop GeodeBreaking::BreakGeode() {
    const GeodeItemData* geode = ActiveGeode();
    _lastDrop = {};
    if (geode == nullptr) {
        return _lastDrop;
    }
    const std::string id = geode->Id;
    // Listeners run while the broken geode is still in the active slot and the last drop is
    // already blank.
    onGeodeBroken.Raise(id);
    _game.LogProductEvent("break_geode", {{"GeodeId", id}});
    // Must come before the move, which refuses to act while a geode is active. The local pointer
    // still names the broken geode's definition, so the drop below comes from its table, not the
    // next one's.
    State().ActiveGeodeItemId.clear();
    MoveOneToActiveSlot();
    // The move resets the taps only when a geode moves up; this covers an empty slot too.
    _damage = 0;
    const ItemData* item = geode->DropData.GetDropItemData(_game.Random());
    if (item == nullptr) {
        return _lastDrop;
    }
    _lastDrop.Item = item;
    if (item->ItemType == ItemType::Resource) {
        _lastDrop.Amount = geode->DropData.GetResourceDropCount(_game.Random());
        _game.AddResourceItem(item->Id, _lastDrop.Amount);
    } else if (item->ItemType == ItemType::Mineral) {
        // A geode's minerals are its cave's; the rebirths raise them as they raise the cave's blocks.
        const float rebirths =
            _game.GameData().RebirthIncomeFactor(_game.State().PlayerState.Stats.RebirthCount);
        // A draw of 40 at a rebirth factor of 1.5 becomes 60.
        const int money = EconomyMath::ToInt(static_cast<double>(rebirths) *
                                             geode->DropData.GetMoneyDropCount(_game.Random()));
        // Fitted against the money held before paying, so the reported amount is the very sum
        // handed to AddMoney.
        _lastDrop.Amount = EconomyMath::Fit(_game.State().PlayerState.Money, money);
        _game.AddMoney(_lastDrop.Amount);
    }
    return _lastDrop;
}

} // namespace Brannok
