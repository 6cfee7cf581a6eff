/*
 * Takes items off one inventory stack, found by id and custom value together, and removes the
 * stack once its count is 0 or less.
 */
#include <algorithm>

#include "core/GameManager.h"

namespace Brannok {

bool GameManager::RemoveItemFromStack(const std::string& id, const std::string& customValue, int count) {
    auto& items = _gameState->PlayerState.Items;
    const auto stack = std::find_if(items.begin(), items.end(), [&](const ItemState& s) {
        return s.Id == id && s.CustomValue == customValue;
    });
    if (stack == items.end()) {
        return false;
    }
    stack->Count -= count;
    if (stack->Count <= 0) {
        items.erase(stack);
    }
    // True means that the stack was found.
    return true;
}

} // namespace Brannok
