#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/ItemData.h"
#include "content/RarityType.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"
#include "ui/navigation/NavigationButtonType.h"

namespace Brannok::UI {

// The game's shared interface art, drawn by the program: rounded panels and buttons, item icons (a
// shape per item kind, a colour per id and a frame per rarity), navigation icons, counter icons and
// the pickaxe. Every sprite is made once per distinct request and cached, so callers may ask freely.
// Sprites are drawn in full colour; show them on an Image with the white tint.
class UIArt {
public:
    // Dark blue-grey of panel windows.
    static constexpr Engine::Color PANEL{0.16f, 0.18f, 0.24f, 1};
    // Light rim of panel windows.
    static constexpr Engine::Color PANEL_BORDER{0.42f, 0.47f, 0.58f, 1};
    // Darker inner boxes (list entries, slots).
    static constexpr Engine::Color INSET{0.10f, 0.11f, 0.15f, 1};
    // Background behind the screens.
    static constexpr Engine::Color SCREEN_BACKGROUND{0.09f, 0.10f, 0.13f, 1};
    // Main action buttons (accept, buy).
    static constexpr Engine::Color BUTTON_GREEN{0.25f, 0.66f, 0.32f, 1};
    // Secondary buttons.
    static constexpr Engine::Color BUTTON_BLUE{0.23f, 0.46f, 0.80f, 1};
    // Destructive or cancel buttons.
    static constexpr Engine::Color BUTTON_RED{0.78f, 0.27f, 0.25f, 1};
    // Neutral buttons (close, tabs).
    static constexpr Engine::Color BUTTON_GREY{0.36f, 0.39f, 0.46f, 1};
    // Highlighted (selected) tabs and golden accents.
    static constexpr Engine::Color GOLD{0.98f, 0.78f, 0.25f, 1};
    // Body text on dark panels.
    static constexpr Engine::Color TEXT_LIGHT{0.95f, 0.96f, 0.98f, 1};
    // Secondary text on dark panels.
    static constexpr Engine::Color TEXT_MUTED{0.66f, 0.70f, 0.78f, 1};

    // A rounded rectangle filled with a vertical gradient from top to bottom colour and an optional rim;
    // a see-through fill stays see-through inside the rim (a transparent fill draws a frame).
    static Engine::SpritePtr RoundedRect(int width, int height, int radius, Engine::Color top,
                                         Engine::Color bottom, Engine::Color border = {0, 0, 0, 0},
                                         int borderWidth = 0);
    // A panel window: rounded, PANEL filled, PANEL_BORDER rim.
    static Engine::SpritePtr PanelBackground(int width, int height);
    // A glossy rounded button face of the colour (lighter at the top, darker rim).
    static Engine::SpritePtr ButtonBackground(int width, int height, Engine::Color color);
    // A filled circle with an optional rim.
    static Engine::SpritePtr Circle(int diameter, Engine::Color fill, Engine::Color border = {0, 0, 0, 0},
                                    int borderWidth = 0);

    // The icon of an item definition: its kind's shape in its id's colour on its rarity's frame.
    static Engine::SpritePtr ItemIcon(const ItemData& item);
    // The icon of an item kind, coloured from a name (the icon name or id) and framed by rarity.
    static Engine::SpritePtr ItemIcon(ItemType kind, std::string_view name, RarityType rarity);
    // The rarity an item shows: the key's own rarity, for other kinds the one its icon name ends with
    // ("_rare", "_epic" ...), else Common.
    static RarityType RarityOf(const ItemData& item);
    // The colour that stands for a rarity (grey, blue, purple, red, gold).
    static Engine::Color RarityColor(RarityType rarity);
    // A chest key of a rarity's colour.
    static Engine::SpritePtr KeyIcon(RarityType rarity);

    // The icon of a navigation screen (cart, backpack, pickaxe in rock, arrow up, cycle).
    static Engine::SpritePtr NavigationIcon(NavigationButtonType type);
    // A padlock, drawn over locked buttons.
    static Engine::SpritePtr LockIcon();
    // Two green arrows chasing each other round a circle: recycling.
    static Engine::SpritePtr RecycleIcon();
    // The money counter's red gem.
    static Engine::SpritePtr MoneyIcon();
    // The experience counter's star.
    static Engine::SpritePtr ExperienceIcon();
    // The pickaxe picture of a damage level: element DamageLevel - 1 (clamped) of the designer's list
    // of pickaxe sprite names, the cave screen's and the upgrades screen's alike.
    static Engine::SpritePtr PickaxeSprite(const std::vector<std::string>& spriteNames, int damageLevel);
    // The pickaxe picture named by a sprite name of the list ("pickaxe_iron"): its head in the colour of
    // its material (a plain iron grey for a name without a known material).
    static Engine::SpritePtr Pickaxe(const std::string& spriteName);
    // A plain pickaxe, the icon of pickaxe things (the speed upgrade, the pickaxe filter).
    static Engine::SpritePtr PickaxeIcon();
    // A seamless tile of faint diamonds for scrolling backgrounds.
    static Engine::SpritePtr DiamondTexture();
    // A soft round glow used as the tutorial spotlight's rim.
    static Engine::SpritePtr Glow(int size);
    // The game's own icon, size x size pixels: a pickaxe over a gem in a stone block on a rounded
    // square (the window's icon and the icons an installation puts in the desktop's menu).
    static Engine::SpritePtr AppIcon(int size);
};

} // namespace Brannok::UI
