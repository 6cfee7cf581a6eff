#include "ui/rebirth/UIRebirthIcons.h"

#include <algorithm>

#include "content/RebirthUpgrade.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

Engine::SpritePtr UIRebirthIcons::Icon(const RebirthUpgrade& upgrade) {
    // Pages frame their badges Rare, Epic, Mythical, Legendary in turn.
    const int frame = 1 + std::clamp(upgrade.Page, 0, 3);
    return UIArt::ItemIcon(ItemType::Rune, upgrade.Icon, static_cast<RarityType>(frame));
}

} // namespace Brannok::UI
