#pragma once

#include <string>

#include "content/EnumNames.h"

namespace Brannok {

// The kind of an item; decides how it is obtained, used and shown.
enum class ItemType : int {
    Booster = 0,
    Rune = 1,
    Mineral = 2,
    Hammer = 3,
    Dynamite = 4,
    Resource = 5,
    Gift = 6,
    Geode = 7,
    Key = 8
};

// Names of the item kinds, as content writes them.
template <> struct EnumNames<ItemType> {
    static constexpr std::array<std::string_view, 9> names = {
        "Booster", "Rune", "Mineral", "Hammer", "Dynamite", "Resource", "Gift", "Geode", "Key"};
};

// The backpack category an item is listed under.
enum class FilterType : int { Scrolls = 0, Pickaxe = 1, Consumables = 2, Geode = 3 };

// Names of the backpack categories, as content writes them.
template <> struct EnumNames<FilterType> {
    static constexpr std::array<std::string_view, 4> names = {"Scrolls", "Pickaxe", "Consumables", "Geode"};
};

// Definition of an item the player can hold; the kinds with extra fields derive from it. Content is
// reached through const references, so definitions stay read-only while the game runs.
struct ItemData {
    virtual ~ItemData() = default;

    // Kind of the item.
    Brannok::ItemType ItemType = Brannok::ItemType::Mineral;
    // Backpack category.
    Brannok::FilterType FilterType = Brannok::FilterType::Consumables;
    // Unique id; the key in the saved state and in localisation ("Items/" + Id).
    std::string Id;
    // The item has a description text ("Description/" + Id); the inventory then shows an info button.
    bool HaveDescription = false;
    // The inventory shows a use button.
    bool CanUse = false;
    // The inventory shows a delete button.
    bool CanRemove = false;
    // Name of the icon the art generator draws for the item.
    std::string Icon;
    // Smallest stack the game shop offers (inclusive).
    int ShopCountMin = 1;
    // Largest stack the game shop offers (inclusive); 0 keeps the item out of the shop.
    int ShopCountMax = 1;
    // Lowest game-shop price (inclusive).
    int ShopPriceMin = 0;
    // Highest game-shop price (inclusive); the range's midpoint is also the base of the sell price.
    int ShopPriceMax = 0;
};

} // namespace Brannok
