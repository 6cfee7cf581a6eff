#pragma once

namespace Brannok::UI {

// How the inventory selection panel decides which listed items may be taken.
enum class SelectItemsType : int { CanUse = 0, ById = 1, ByType = 2, ByTypeAndId = 3 };

} // namespace Brannok::UI
