#pragma once

namespace Brannok::UI {

// The four pages of the inventory screen, in button order.
enum class InventoryCategoryType : int { Backpack = 0, Resources = 1, Recycling = 2, Geode = 3 };

// Number of inventory pages.
inline constexpr int INVENTORY_CATEGORY_COUNT = 4;

} // namespace Brannok::UI
