/*
 * Answers id lookups over the loaded content by handing out pointers into the lists this object
 * owns, or null when nothing matches. Non-resource items go through a hash index once it is built;
 * everything else is searched from the front, so the first of any duplicates wins either way.
 */
#include "content/GameContent.h"

#include <algorithm>

namespace Brannok {

namespace {

template <typename T> const T* FindById(const std::vector<T>& list, std::string_view id) {
    // Exact comparison; the result points into the vector itself, so it holds only while that
    // vector does not reallocate.
    const auto it = std::find_if(list.begin(), list.end(), [&](const T& entry) { return entry.Id == id; });
    return it == list.end() ? nullptr : &*it;
}

template <typename T> const T* FindPointerById(const std::vector<const T*>& list, std::string_view id) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const T* entry) { return entry->Id == id; });
    return it == list.end() ? nullptr : *it;
}

template <typename T>
const T* FindIndexed(const std::unordered_map<std::string_view, const T*>& index, std::string_view id) {
    const auto it = index.find(id);
    return it == index.end() ? nullptr : it->second;
}

} // namespace

// Must run after the item list is complete: once the flag is set, FindItem no longer looks at the
// list, so an item added later would not be found.
void GameContent::IndexLookups() {
    _itemById.clear();
    _indexed = true;
    // emplace keeps the first definition of an id, as a search in load order finds it.
    for (const ItemData* item : _items) {
        _itemById.emplace(item->Id, item);
    }
}

const ItemData* GameContent::FindItem(std::string_view id) const {
    // While loading, before the index is made, the list is searched.
    return _indexed ? FindIndexed(_itemById, id) : FindPointerById(_items, id);
}

const ResourceItemData* GameContent::FindResourceItem(std::string_view id) const {
    return FindPointerById(_resourceItems, id);
}

// A non-resource item wins when a resource shares its id.
const ItemData* GameContent::FindAnyItem(std::string_view id) const {
    if (const auto* item = FindItem(id)) {
        return item;
    }
    return FindResourceItem(id);
}

const BlockData* GameContent::FindBlock(std::string_view id) const {
    return FindById(_blockDatas, id);
}

const CaveData* GameContent::FindCave(std::string_view id) const {
    return FindById(_caves, id);
}

int GameContent::CaveIndex(std::string_view id) const {
    const auto* cave = FindCave(id);
    // Subtracting the start of the array gives the position, which works because FindCave returns
    // a pointer into that same vector.
    return cave ? static_cast<int>(cave - _caves.data()) : -1;
}

const TaskData* GameContent::FindTask(std::string_view id) const {
    return FindById(_tasks, id);
}

const RebirthUpgrade* GameContent::FindRebirthUpgrade(std::string_view id) const {
    return FindById(_rebirthUpgrades, id);
}

} // namespace Brannok
