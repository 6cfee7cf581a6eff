#pragma once

namespace Brannok::UI {

// The five main screens the bottom bar switches between, in bar order.
enum class NavigationButtonType : int { Shop = 0, Inventory = 1, Cave = 2, Upgrades = 3, Rebirth = 4 };

// Number of navigation screens.
inline constexpr int NAVIGATION_BUTTON_COUNT = 5;

} // namespace Brannok::UI
