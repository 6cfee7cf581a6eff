/*
 * Paints the interface's pictures in code and hands them out as shared sprites. A public method
 * turns its request into a text key plus a painting function, and the cache helpers either return
 * the sprite already stored under that key or make a deferred one that runs the painting later.
 * Whatever a painting depends on must therefore be captured by value and be settled by the key, or
 * two requests would share the wrong picture. Stretchable shapes go through SlicedPainting, which
 * lets many widths share one sprite, while icons use CachedPainting with one canvas size per key.
 * The Draw helpers layer flat shapes from back to front, so the order of their calls is part of
 * the picture.
 */
#include "ui/art/UIArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <string>

#include "content/KeyItemData.h"
#include "ui/art/PixelCanvas.h"

namespace Brannok::UI {

namespace {

using P = PixelCanvas::Point;
using Engine::Color;

// Side of an icon canvas in pixels. The Draw helpers use literal coordinates on this 96-pixel
// grid, so changing the number alone would move the frame but not the shapes inside it.
constexpr int ICON = 96;
constexpr Color PICKAXE_IRON{0.75f, 0.8f, 0.88f, 1};

// A factor below 1 darkens, above 1 lightens, and alpha stays as it was. Channels are capped at 1
// one by one, so a bright colour shifts a little: GOLD at 1.15 has its red cut from 1.127 to 1
// while its green still rises to 0.897.
Color Shade(Color c, float factor) {
    return {std::min(c.r * factor, 1.0f), std::min(c.g * factor, 1.0f), std::min(c.b * factor, 1.0f), c.a};
}

Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// Expects a hue in degrees from 0 up, with saturation and value from 0 to 1. The hue falls in one
// of six 60-degree sectors, which decides the channels that get the strong part c and the middle
// part x; m then lifts all three. Hue 90 with saturation 0.55 and value 0.92 gives h = 1.5, c =
// 0.506, x = 0.253, m = 0.414, so sector 1 returns about (0.667, 0.92, 0.414).
Color FromHsv(float hue, float saturation, float value) {
    const float h = std::fmod(hue, 360.0f) / 60.0f;
    const float c = value * saturation;
    const float x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    // Sector 5, from magenta back to red; fmod has already brought a hue of 360 round to sector 0.
    default:
        r = c, b = x;
        break;
    }
    return {r + m, g + m, b + m, 1};
}

// A stable colour for a name, so every item id keeps its own hue.
Color NameColor(std::string_view name) {
    // The standard promises equal hashes for equal names only within one run of the program, so
    // these colours should not be saved or relied on across library versions.
    const std::size_t hash = std::hash<std::string_view>{}(name);
    // The remainder picks the hue and the quotient picks the saturation, between 0.55 and 0.84, so
    // names that share a hue can still differ. A hash of 1000 gives hue 280 and 1000 / 360 = 2,
    // hence saturation 0.57.
    return FromHsv(static_cast<float>(hash % 360), 0.55f + static_cast<float>((hash / 360) % 30) / 100.0f,
                   0.92f);
}

// Sprites cached by a key describing the request.
Engine::SpritePtr Cached(const std::string& key, const std::function<Engine::SpritePtr()>& make) {
    // Shared by all the sprite methods, which is why their keys start with a word of their own
    // such as "item:" or "nav:". Entries are not removed here, so a caller that animates a size
    // would add a sprite for each step.
    static std::map<std::string, Engine::SpritePtr> cache;
    auto it = cache.find(key);
    if (it == cache.end()) {
        // make runs only on a miss, and before the insertion, so an exception from it leaves no
        // half-made entry behind.
        it = cache.emplace(key, make()).first;
    }
    return it->second;
}

// A cached sprite of the size painted when it is first shown.
Engine::SpritePtr CachedPainting(const std::string& key, int width, int height, PixelCanvas::Painting paint) {
    // Capturing by reference is fine here because Cached calls the lambda before it returns. The
    // painting itself is moved into the deferred sprite, which needs it later; on a hit it is
    // dropped unused.
    return Cached(key, [&] { return PixelCanvas::Deferred(width, height, key, std::move(paint)); });
}

// Sprite pixels of a sliced shape between its two insets, repeated to fill any width.
constexpr int SLICE_MIDDLE = 128;

// A shape of width x height whose columns from `inset` to width - inset are all alike, drawn once with
// just enough of its middle to tile across, and nine-slice insets that keep its corners when it is shown
// at another size. One sprite serves every width of the same look and height; `paint` draws it on a
// canvas of the sprite's size.
Engine::SpritePtr SlicedPainting(const std::string& look, int width, int height, int inset,
                                 const PixelCanvas::Painting& paint) {
    // Slicing pays only when both insets and a full middle fit. With an inset of 29 the limit is 2
    // * 29 + 128 = 186, so a width of 400 gets a sprite 186 across, while a width of 150 is drawn
    // at exactly 150 without side insets.
    const bool sliced = width >= 2 * inset + SLICE_MIDDLE;
    const int across = sliced ? 2 * inset + SLICE_MIDDLE : width;
    const int acrossInset = sliced ? inset : 0;
    // Needs at least two rows left between the insets: for an inset of 29, a height of 60 is
    // sliced and one of 59 is not. The full height is drawn either way, since the gradients run
    // down it.
    const int downInset = height >= 2 * inset + 2 ? inset : 0;
    // The star lets all sliced widths share an entry, while the height is kept because it changes
    // the gradient. The inset is not part of the key, so callers must make sure that look, width
    // and height together decide it.
    const std::string key =
        look + ":" + (sliced ? "*" : std::to_string(width)) + "x" + std::to_string(height);
    return Cached(key, [&] {
        auto sprite = PixelCanvas::Deferred(across, height, key, paint);
        sprite->SetSlices({acrossInset, downInset, acrossInset, downInset, true});
        return sprite;
    });
}

// Eight zero-padded digits keep colours written one after another in a key from running into each
// other. Colours that pack to the same value share a key, and so a sprite.
std::string ColorKey(Color c) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%08x", c.ToRgba8());
    return buffer;
}

// Returns 2 * points corners, alternating between the outer and inner radius.
std::vector<P> Star(float cx, float cy, float outer, float inner, int points) {
    std::vector<P> star;
    for (int i = 0; i < points * 2; ++i) {
        // Starting at minus a quarter turn puts the first tip straight up, as y grows downwards.
        // Five points give ten corners 36 degrees apart, and Star(48, 50, 42, 18, 5) begins at
        // (48, 8).
        const float angle =
            -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / points;
        const float r = i % 2 == 0 ? outer : inner;
        star.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return star;
}

// turn is in radians and is the angle of the first corner, with 0 pointing right. The rune's six
// sides turned by pi / 6 have corners at 30, 90, 150 degrees and so on, so the hexagon stands on a
// corner.
std::vector<P> Regular(float cx, float cy, float radius, int sides, float turn) {
    std::vector<P> shape;
    for (int i = 0; i < sides; ++i) {
        const float angle = turn + static_cast<float>(i) * 2 * std::numbers::pi_v<float> / sides;
        shape.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return shape;
}

// Each offset is a share of size, so the gem scales freely around (cx, cy). It reaches 0.45 of h
// above the centre and 0.5 below: size 76 at (48, 50) covers x from 10 to 86 and y from about 19
// to 84.
void DrawGem(PixelCanvas& c, float cx, float cy, float size, Color color) {
    const float w = size, h = size * 0.9f;
    c.FillPolygon({{cx - w * 0.5f, cy - h * 0.15f},
                   {cx - w * 0.28f, cy - h * 0.45f},
                   {cx + w * 0.28f, cy - h * 0.45f},
                   {cx + w * 0.5f, cy - h * 0.15f},
                   {cx, cy + h * 0.5f}},
                  Shade(color, 0.75f));
    // The lighter top facet covers the upper part of the dark outline; the plain front facet below
    // it starts on the same line, 0.15 of h above the centre.
    c.FillPolygon({{cx - w * 0.28f, cy - h * 0.45f},
                   {cx + w * 0.28f, cy - h * 0.45f},
                   {cx + w * 0.16f, cy - h * 0.15f},
                   {cx - w * 0.16f, cy - h * 0.15f}},
                  Shade(color, 1.25f));
    c.FillPolygon({{cx - w * 0.16f, cy - h * 0.15f}, {cx + w * 0.16f, cy - h * 0.15f}, {cx, cy + h * 0.5f}},
                  color);
    c.FillCircle(cx - w * 0.18f, cy - h * 0.3f, size * 0.05f, {1, 1, 1, 0.8f});
}

// Shapes are laid down dark first and then slightly smaller in the key's colour, which leaves an
// outline. For the ring, 9 to 20 under 11 to 18 leaves 2 pixels on both edges.
void DrawKey(PixelCanvas& c, Color color) {
    const Color dark = Shade(color, 0.6f);
    c.FillRing(32, 48, 9, 20, dark);
    c.FillRing(32, 48, 11, 18, color);
    c.FillCapsule({50, 48}, {80, 48}, 12, dark);
    c.FillCapsule({50, 48}, {79, 48}, 8, color);
    c.FillRoundedRect(66, 50, 72, 64, 2, color, dark);
    c.FillRoundedRect(75, 50, 81, 60, 2, color, dark);
    c.FillCircle(26, 42, 3, {1, 1, 1, 0.7f});
}

void DrawBooster(PixelCanvas& c, Color color) {
    c.FillRoundedRect(40, 14, 56, 24, 3, {0.55f, 0.36f, 0.2f, 1}, {0.4f, 0.25f, 0.12f, 1});
    c.FillRoundedRect(38, 22, 58, 40, 4, {0.85f, 0.9f, 0.95f, 0.9f}, {0.7f, 0.75f, 0.85f, 0.9f});
    c.FillCircle(48, 58, 26, {0.85f, 0.9f, 0.95f, 0.95f});
    // The dark and light discs touch at the top, 60 - 22 and 56 - 18 both being 38, so the shadow
    // shows as a crescent that is 8 pixels deep at the bottom.
    c.FillCircle(48, 60, 22, Shade(color, 0.8f));
    c.FillCircle(48, 56, 18, color);
    c.FillCircle(40, 50, 5, {1, 1, 1, 0.75f});
}

void DrawRune(PixelCanvas& c, Color color) {
    c.FillPolygon(Regular(48, 48, 38, 6, std::numbers::pi_v<float> / 6), {0.32f, 0.34f, 0.4f, 1});
    c.FillPolygon(Regular(48, 48, 32, 6, std::numbers::pi_v<float> / 6), {0.45f, 0.47f, 0.55f, 1});
    // The glow goes on after the stone and before the strokes, so it tints the face without
    // washing out the sign.
    c.FillGlow(48, 48, 30, WithAlpha(color, 0.55f));
    c.FillCapsule({48, 28}, {48, 68}, 6, color);
    c.FillCapsule({48, 40}, {62, 30}, 6, color);
    c.FillCapsule({48, 52}, {34, 42}, 6, color);
    c.FillCapsule({48, 60}, {62, 66}, 6, color);
}

void DrawHammer(PixelCanvas& c, Color color) {
    c.FillCapsule({30, 80}, {60, 36}, 10, {0.45f, 0.28f, 0.14f, 1});
    c.FillCapsule({30, 80}, {60, 36}, 5, {0.62f, 0.4f, 0.2f, 1});
    // Drawn after the handle so that the head hides its upper end.
    c.FillPolygon({{40, 22}, {72, 44}, {82, 30}, {50, 8}}, Shade(color, 0.6f));
    c.FillPolygon({{44, 20}, {72, 40}, {78, 31}, {50, 12}}, color);
}

// Takes no colour, so dynamite items of one rarity look alike whatever their names.
void DrawDynamite(PixelCanvas& c) {
    const Color red{0.85f, 0.18f, 0.15f, 1}, dark{0.55f, 0.08f, 0.06f, 1};
    for (int i = 0; i < 3; ++i) {
        // Stick centres are 30, 48 and 66; at 16 pixels wide they leave gaps of 2 pixels.
        const float x = 30 + static_cast<float>(i) * 18;
        c.FillRoundedRect(x - 8, 34, x + 8, 84, 5, red, dark);
        c.FillRoundedRect(x - 8, 40, x + 8, 46, 1, {0.95f, 0.85f, 0.4f, 1}, {0.8f, 0.7f, 0.3f, 1});
    }
    c.FillCapsule({48, 34}, {60, 16}, 3, {0.3f, 0.25f, 0.2f, 1});
    c.FillPolygon(Star(62, 13, 10, 4, 6), {1, 0.8f, 0.2f, 1});
    c.FillCircle(62, 13, 3, {1, 1, 0.8f, 1});
}

void DrawResource(PixelCanvas& c, Color color) {
    // A dark lump first, then a lighter one inside it, so the uncovered edge reads as shadow; the
    // coloured nuggets must come after both.
    c.FillPolygon({{18, 56}, {28, 28}, {52, 18}, {76, 30}, {82, 58}, {64, 80}, {32, 80}},
                  {0.36f, 0.33f, 0.31f, 1});
    c.FillPolygon({{24, 54}, {32, 32}, {52, 24}, {70, 34}, {74, 56}, {60, 72}, {36, 72}},
                  {0.5f, 0.46f, 0.43f, 1});
    c.FillCircle(40, 44, 7, color);
    c.FillCircle(60, 40, 5, color);
    c.FillCircle(54, 62, 8, Shade(color, 0.85f));
    c.FillCircle(38, 42, 2.5f, {1, 1, 1, 0.8f});
}

void DrawGift(PixelCanvas& c, Color color) {
    c.FillRoundedRect(16, 40, 80, 84, 5, color, Shade(color, 0.7f));
    // The lid is wider than the box and overlaps its top 4 pixels, so it has to follow the box,
    // and the ribbon has to follow both to cross the seam.
    c.FillRoundedRect(12, 30, 84, 44, 4, Shade(color, 1.2f), color);
    const Color ribbon{0.98f, 0.85f, 0.3f, 1};
    c.FillRoundedRect(42, 30, 54, 84, 2, ribbon, Shade(ribbon, 0.8f));
    c.FillCircle(38, 24, 9, ribbon);
    c.FillCircle(58, 24, 9, ribbon);
    c.FillCircle(48, 28, 6, Shade(ribbon, 0.85f));
}

void DrawGeode(PixelCanvas& c, Color color) {
    c.FillCircle(48, 50, 36, {0.38f, 0.35f, 0.33f, 1});
    c.FillCircle(48, 50, 30, {0.52f, 0.48f, 0.45f, 1});
    c.FillCircle(48, 50, 22, Shade(color, 0.45f));
    // The outer radius of 20 stays within the hollow of 22, so a dark edge remains between crystal
    // and shell.
    c.FillPolygon(Star(48, 50, 20, 9, 7), color);
    c.FillPolygon(Star(48, 50, 10, 5, 5), Shade(color, 1.3f));
}

// Coordinates are on the 96-pixel grid, scaled by s and then moved by (x0, y0), which is how one
// drawing serves the large picture, the cave icon and the app icon. Thicknesses are multiplied by
// s as well, or the handle would look wrong at other scales.
void DrawPickaxe(PixelCanvas& c, Color head, float x0, float y0, float s) {
    auto at = [&](float x, float y) { return P{x0 + x * s, y0 + y * s}; };
    c.FillCapsule(at(24, 84), at(62, 30), 11 * s, {0.4f, 0.25f, 0.12f, 1});
    c.FillCapsule(at(24, 84), at(62, 30), 6 * s, {0.65f, 0.42f, 0.22f, 1});
    // Corners run along the upper edge from the left tip to the right one and back along the lower
    // edge. The smaller polygon that follows leaves this darker one showing as a rim.
    c.FillPolygon(
        {at(18, 26), at(44, 14), at(68, 16), at(86, 36), at(90, 52), at(76, 34), at(60, 28), at(40, 28)},
        Shade(head, 0.65f));
    c.FillPolygon({at(24, 25), at(45, 17), at(66, 19), at(82, 36), at(74, 30), at(60, 25), at(40, 25)}, head);
}

// Paints an item icon: the rarity's frame, then `draw`.
void Framed(PixelCanvas& c, RarityType rarity, const std::function<void(PixelCanvas&)>& draw) {
    const Color rim = UIArt::RarityColor(rarity);
    c.FillRoundedRect(0, 0, ICON, ICON, 16, Shade(rim, 0.9f), Shade(rim, 0.6f));
    // The rectangle calls take left, top, right and bottom, not a width and height, so ICON - 4
    // leaves the same 4-pixel rim on all sides.
    c.FillRoundedRect(4, 4, ICON - 4, ICON - 4, 13, {0.2f, 0.22f, 0.28f, 1}, {0.12f, 0.13f, 0.17f, 1});
    c.FillGlow(48, 44, 44, WithAlpha(rim, 0.35f));
    // Runs last, so the item's shape lies over the glow. The callback paints directly on the same
    // canvas and can cover the rim if it strays outside.
    draw(c);
}

} // namespace

Engine::SpritePtr UIArt::RoundedRect(int width, int height, int radius, Color top, Color bottom, Color border,
                                     int borderWidth) {
    // A border that is fully transparent counts as none: its width then affects neither the
    // drawing nor the key.
    const bool framed = borderWidth > 0 && border.a > 0;
    // The corner as the whole rectangle rounds it; past its curve (and the rim) every column is alike.
    const float r =
        std::min({static_cast<float>(radius), static_cast<float>(width) / 2, static_cast<float>(height) / 2});
    const auto bw = static_cast<float>(borderWidth);
    // The rim counts too, because a wide border on small corners reaches further in than the curve
    // does. A panel with radius 28 and border 4 gives 28; radius 0 with border 4 gives 4.
    const int curve = static_cast<int>(std::ceil(std::max(r, framed ? bw : 0.0f)));
    // r is a whole or half number, so doubling it loses nothing: a width of 25 with radius 20
    // gives r = 12.5, written as 25. Using the limited radius lets requests that round alike share
    // a sprite.
    const std::string look = "rect:" + std::to_string(static_cast<int>(r * 2)) + ":" + ColorKey(top) +
                             ColorKey(bottom) +
                             (framed ? ColorKey(border) + ":" + std::to_string(borderWidth) : "");
    // Captures by value because the painting runs after this method has returned. It measures the
    // canvas instead of using the requested width, since a sliced sprite may be narrower than
    // that.
    return SlicedPainting(look, width, height, curve + 1, [=](PixelCanvas& c) {
        const auto w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
        if (framed) {
            c.FillRoundedRect(0, 0, w, h, r, border, border);
            // The inside takes the border's place, so a see-through fill makes a frame.
            c.FillRoundedRect(bw, bw, w - bw, h - bw, std::max(r - bw, 0.0f), top, bottom,
                              PixelCanvas::Paint::Replace);
        } else {
            c.FillRoundedRect(0, 0, w, h, r, top, bottom);
        }
    });
}

Engine::SpritePtr UIArt::PanelBackground(int width, int height) {
    return RoundedRect(width, height, 28, Shade(PANEL, 1.15f), PANEL, PANEL_BORDER, 4);
}

Engine::SpritePtr UIArt::ButtonBackground(int width, int height, Color color) {
    // Corners grow with the height up to 26, a limit met at a height of about 75. At height 60, r
    // is 21 and the gloss reaches 9 + 12.6 = 21.6, so the curve is 22 and the inset 23.
    const float r = std::min(static_cast<float>(height) * 0.35f, 26.0f);
    // The gloss starts 9 pixels in and has the widest curve; past it every column is alike.
    const int curve = static_cast<int>(std::ceil(std::max(r, 9 + r * 0.6f)));
    // The radius need not be in the look, as it follows from the height, which SlicedPainting adds
    // to the key.
    return SlicedPainting("button:" + ColorKey(color), width, height, curve + 1, [=](PixelCanvas& c) {
        const auto w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
        c.FillRoundedRect(0, 0, w, h, r, Shade(color, 0.55f), Shade(color, 0.45f));
        // The face stops 3 pixels from the top and sides but 7 from the bottom, leaving a thicker
        // dark lip that makes the button look raised.
        c.FillRoundedRect(3, 3, w - 3, h - 7, r - 3, Shade(color, 1.2f), color);
        c.FillRoundedRect(9, 6, w - 9, h * 0.42f, r * 0.6f, {1, 1, 1, 0.18f}, {1, 1, 1, 0.04f});
    });
}

Engine::SpritePtr UIArt::Circle(int diameter, Color fill, Color border, int borderWidth) {
    const std::string key = "circle:" + std::to_string(diameter) + ColorKey(fill) + ColorKey(border) +
                            std::to_string(borderWidth);
    return CachedPainting(key, diameter, diameter, [=](PixelCanvas& c) {
        const float r = static_cast<float>(diameter) / 2;
        // The rim is a full disc with the fill laid on top, not replaced as in RoundedRect, so a
        // see-through fill lets the border colour show through.
        if (borderWidth > 0) {
            c.FillCircle(r, r, r, border);
        }
        c.FillCircle(r, r, r - static_cast<float>(borderWidth), fill);
    });
}

RarityType UIArt::RarityOf(const ItemData& item) {
    // The object's actual class decides, not its ItemType, so an item that is not a KeyItemData is
    // judged by its name.
    if (const auto* key = dynamic_cast<const KeyItemData*>(&item)) {
        return key->RarityType;
    }
    // The same choice of name as in ItemIcon, so that colour and rarity come from one text.
    const std::string& name = item.Icon.empty() ? item.Id : item.Icon;
    static constexpr std::pair<std::string_view, RarityType> suffixes[] = {
        {"_rare", RarityType::Rare},
        {"_epic", RarityType::Epic},
        {"_mythical", RarityType::Mythical},
        {"_legendary", RarityType::Legendary}};
    for (const auto& [suffix, rarity] : suffixes) {
        // Only the very end of the name counts: "gem_epic" is Epic, while "gem_epic_2" falls
        // through to Common. No suffix ends with another, so their order does not matter.
        if (name.ends_with(suffix)) {
            return rarity;
        }
    }
    return RarityType::Common;
}

Color UIArt::RarityColor(RarityType rarity) {
    switch (rarity) {
    case RarityType::Rare:
        return {0.25f, 0.55f, 0.95f, 1};
    case RarityType::Epic:
        return {0.65f, 0.35f, 0.92f, 1};
    case RarityType::Mythical:
        return {0.92f, 0.28f, 0.3f, 1};
    case RarityType::Legendary:
        return {0.98f, 0.76f, 0.2f, 1};
    // Common, and also the colour for a value without a case of its own.
    default:
        return {0.55f, 0.58f, 0.64f, 1};
    }
}

Engine::SpritePtr UIArt::ItemIcon(const ItemData& item) {
    return ItemIcon(item.ItemType, item.Icon.empty() ? item.Id : item.Icon, RarityOf(item));
}

Engine::SpritePtr UIArt::ItemIcon(ItemType kind, std::string_view name, RarityType rarity) {
    const std::string key = "item:" + std::to_string(static_cast<int>(kind)) + ":" + std::string(name) + ":" +
                            std::to_string(static_cast<int>(rarity));
    // Keys take the rarity's colour and other kinds the name's. It is worked out now because name
    // is only a view, which may no longer be valid when the deferred painting runs; the lambda
    // keeps the finished colour instead.
    const Color color = kind == ItemType::Key ? RarityColor(rarity) : NameColor(name);
    return CachedPainting(key, ICON, ICON, [kind, rarity, color](PixelCanvas& canvas) {
        // This inner lambda may capture by reference, since Framed calls it before returning.
        Framed(canvas, rarity, [&](PixelCanvas& c) {
            switch (kind) {
            case ItemType::Booster:
                DrawBooster(c, color);
                break;
            case ItemType::Rune:
                DrawRune(c, color);
                break;
            case ItemType::Hammer:
                DrawHammer(c, color);
                break;
            case ItemType::Dynamite:
                DrawDynamite(c);
                break;
            case ItemType::Resource:
                DrawResource(c, color);
                break;
            case ItemType::Gift:
                DrawGift(c, color);
                break;
            case ItemType::Geode:
                DrawGeode(c, color);
                break;
            case ItemType::Key:
                DrawKey(c, color);
                break;
            // Item kinds without a drawing of their own show as a gem in the name's colour.
            default:
                DrawGem(c, 48, 50, 60, color);
                break;
            }
        });
    });
}

Engine::SpritePtr UIArt::KeyIcon(RarityType rarity) {
    static constexpr std::string_view names[] = {"key_common", "key_rare", "key_epic", "key_mythical",
                                                 "key_legendary"};
    // The name only distinguishes the cache entry here, since ItemIcon colours keys by rarity. The
    // remainder keeps the index inside the five names.
    return ItemIcon(ItemType::Key, names[static_cast<int>(rarity) % 5], rarity);
}

Engine::SpritePtr UIArt::NavigationIcon(NavigationButtonType type) {
    const std::string key = "nav:" + std::to_string(static_cast<int>(type));
    return CachedPainting(key, ICON, ICON, [type](PixelCanvas& c) {
        const Color light{0.96f, 0.94f, 0.88f, 1};
        // There is no default case, so a new navigation type gets a blank icon until it is given a
        // drawing here.
        switch (type) {
        case NavigationButtonType::Shop:
            c.FillCircle(48, 58, 30, {0.72f, 0.5f, 0.24f, 1});
            c.FillCircle(48, 56, 26, {0.85f, 0.62f, 0.3f, 1});
            c.FillPolygon({{34, 30}, {62, 30}, {56, 18}, {40, 18}}, {0.72f, 0.5f, 0.24f, 1});
            c.FillRoundedRect(34, 26, 62, 34, 3, {0.5f, 0.3f, 0.15f, 1}, {0.4f, 0.24f, 0.1f, 1});
            c.FillCircle(48, 58, 12, GOLD);
            c.FillCircle(48, 58, 8, Shade(GOLD, 1.15f));
            break;
        case NavigationButtonType::Inventory:
            c.FillRoundedRect(20, 28, 76, 86, 14, {0.55f, 0.38f, 0.25f, 1}, {0.42f, 0.28f, 0.17f, 1});
            c.FillRoundedRect(24, 28, 72, 54, 12, {0.7f, 0.5f, 0.32f, 1}, {0.6f, 0.42f, 0.26f, 1});
            c.FillRing(48, 26, 10, 16, {0.42f, 0.28f, 0.17f, 1});
            c.FillRoundedRect(42, 46, 54, 58, 3, GOLD, Shade(GOLD, 0.8f));
            c.FillRoundedRect(28, 64, 68, 78, 5, {0.62f, 0.44f, 0.28f, 1}, {0.5f, 0.34f, 0.2f, 1});
            break;
        case NavigationButtonType::Cave:
            c.FillPolygon({{6, 90}, {26, 44}, {48, 30}, {70, 44}, {90, 90}}, {0.35f, 0.32f, 0.3f, 1});
            c.FillPolygon({{30, 90}, {38, 62}, {48, 56}, {58, 62}, {66, 90}}, {0.1f, 0.09f, 0.1f, 1});
            // At scale 0.7 and moved 14 to the right, the head spans x from about 27 to 77, in
            // front of the cave mouth.
            DrawPickaxe(c, {0.75f, 0.8f, 0.88f, 1}, 14, 0, 0.7f);
            break;
        case NavigationButtonType::Upgrades:
            c.FillPolygon({{48, 10}, {84, 48}, {62, 48}, {62, 86}, {34, 86}, {34, 48}, {12, 48}},
                          {0.2f, 0.62f, 0.3f, 1});
            c.FillPolygon({{48, 18}, {76, 45}, {57, 45}, {57, 80}, {39, 80}, {39, 45}, {20, 45}},
                          {0.35f, 0.85f, 0.42f, 1});
            break;
        case NavigationButtonType::Rebirth:
            c.FillRing(48, 50, 22, 34, {0.55f, 0.3f, 0.85f, 1});
            // Leaves 3 pixels of the darker ring on both edges.
            c.FillRing(48, 50, 25, 31, {0.75f, 0.5f, 0.98f, 1});
            c.FillPolygon({{66, 6}, {86, 30}, {58, 34}}, {0.75f, 0.5f, 0.98f, 1});
            c.FillPolygon(Star(48, 50, 14, 6, 4), light);
            break;
        }
    });
}

Engine::SpritePtr UIArt::RecycleIcon() {
    return CachedPainting("recycle", ICON, ICON, [](PixelCanvas& c) {
        const Color green{0.3f, 0.78f, 0.4f, 1}, clear{0, 0, 0, 0};
        c.FillRing(48, 48, 22, 36, green);
        // Two gaps in the ring, each led into by an arrowhead.
        c.FillRoundedRect(40, 6, 56, 30, 0, clear, clear, PixelCanvas::Paint::Replace);
        c.FillRoundedRect(40, 66, 56, 90, 0, clear, clear, PixelCanvas::Paint::Replace);
        // The heads come after the cuts so that these cannot bite into them. One points right at
        // the top and the other left at the bottom, so both run clockwise.
        c.FillPolygon({{56, 2}, {56, 46}, {76, 24}}, green);
        c.FillPolygon({{40, 50}, {40, 94}, {20, 72}}, green);
    });
}

Engine::SpritePtr UIArt::LockIcon() {
    return CachedPainting("lock", ICON, ICON, [](PixelCanvas& c) {
        // A whole ring, of which the body hides the lower half: its centre and the body's top edge
        // are both at y = 40, so only the arch stays visible.
        c.FillRing(48, 40, 14, 24, {0.55f, 0.57f, 0.62f, 1});
        c.FillRoundedRect(18, 40, 78, 88, 10, {0.98f, 0.78f, 0.25f, 1}, {0.8f, 0.55f, 0.12f, 1});
        c.FillCircle(48, 58, 7, {0.3f, 0.2f, 0.08f, 1});
        c.FillCapsule({48, 60}, {48, 74}, 6, {0.3f, 0.2f, 0.08f, 1});
    });
}

Engine::SpritePtr UIArt::MoneyIcon() {
    return CachedPainting("money", ICON, ICON, [](PixelCanvas& c) {
        c.FillGlow(48, 48, 46, {1, 0.3f, 0.3f, 0.4f});
        DrawGem(c, 48, 50, 76, {0.92f, 0.2f, 0.25f, 1});
    });
}

Engine::SpritePtr UIArt::ExperienceIcon() {
    return CachedPainting("experience", ICON, ICON, [](PixelCanvas& c) {
        c.FillGlow(48, 48, 46, {0.4f, 0.8f, 1, 0.4f});
        c.FillPolygon(Star(48, 50, 42, 18, 5), {0.15f, 0.5f, 0.85f, 1});
        c.FillPolygon(Star(48, 50, 34, 14, 5), {0.35f, 0.75f, 1, 1});
        c.FillCircle(40, 40, 5, {1, 1, 1, 0.7f});
    });
}

Engine::SpritePtr UIArt::PickaxeSprite(const std::vector<std::string>& spriteNames, int damageLevel) {
    // An empty list must leave here, because last would be -1 and std::clamp needs its lower bound
    // not to exceed the upper.
    if (spriteNames.empty()) {
        return PickaxeIcon();
    }
    const int last = static_cast<int>(spriteNames.size()) - 1;
    // Levels count from 1. With four names, level 1 takes element 0, level 9 is held at element 3,
    // and level 0 or less takes element 0.
    return Pickaxe(spriteNames[static_cast<size_t>(std::clamp(damageLevel - 1, 0, last))]);
}

Engine::SpritePtr UIArt::Pickaxe(const std::string& spriteName) {
    // Head colours of the materials the designer's sprite names mention.
    static const std::pair<const char*, Color> materials[] = {
        {"wood", {0.62f, 0.42f, 0.24f, 1}},  {"stone", {0.55f, 0.55f, 0.55f, 1}},
        {"copper", {0.8f, 0.5f, 0.3f, 1}},   {"iron", {0.78f, 0.8f, 0.86f, 1}},
        {"silver", {0.9f, 0.92f, 0.96f, 1}}, {"gold", {0.98f, 0.8f, 0.25f, 1}},
        {"crystal", {0.4f, 0.9f, 0.95f, 1}}, {"obsidian", {0.3f, 0.22f, 0.4f, 1}},
        {"ruby", {0.9f, 0.2f, 0.3f, 1}},     {"dragon", {0.7f, 0.35f, 0.95f, 1}},
    };
    Color head = PICKAXE_IRON;
    for (const auto& [material, color] : materials) {
        // Matches anywhere in the name and respects case. The first entry in table order wins, so
        // a name holding both "iron" and "gold" gets the iron colour.
        if (spriteName.find(material) != std::string::npos) {
            head = color;
            break;
        }
    }
    // Keyed by the head colour, not the name, so differently named pickaxes of one material share
    // a sprite.
    const std::string key = "pickaxe:" + ColorKey(head);
    // Scale 2 fits the 96-pixel drawing to the 192-pixel canvas; the two numbers must change
    // together.
    return CachedPainting(key, 192, 192, [head](PixelCanvas& c) { DrawPickaxe(c, head, 0, 0, 2.0f); });
}

Engine::SpritePtr UIArt::PickaxeIcon() {
    return Pickaxe("");
}

Engine::SpritePtr UIArt::DiamondTexture() {
    constexpr int size = 256;
    return CachedPainting("diamonds", size, size, [](PixelCanvas& c) {
        constexpr int step = 64;
        // Row r of large diamonds sits at y = r * step, odd rows shifted by half a step; drawing one row
        // and column past the edge keeps the tile seamless.
        for (int row = -1; row <= size / step; ++row) {
            for (int col = -1; col <= size / step; ++col) {
                // Tests for a nonzero remainder because -1 % 2 is -1 in C++, so row -1 is shifted
                // like the other odd rows. The tile repeats only because 256 / 64 gives an even
                // number of rows: row 4 must have the same shift as row 0, whose missing upper
                // halves it supplies at the bottom edge.
                const float x = static_cast<float>(col * step + (row % 2 != 0 ? step / 2 : 0));
                const float y = static_cast<float>(row * step);
                c.FillPolygon({{x, y - 12}, {x + 9, y}, {x, y + 12}, {x - 9, y}}, {1, 1, 1, 0.07f});
                // Small diamonds sit half a step to the right and 30 pixels down. In odd rows,
                // column -1 puts one at x = 0 and column 3 puts its other half at x = 256.
                c.FillPolygon({{x + 32, y + 22}, {x + 37, y + 30}, {x + 32, y + 38}, {x + 27, y + 30}},
                              {1, 1, 1, 0.04f});
            }
        }
    });
}

Engine::SpritePtr UIArt::Glow(int size) {
    const std::string key = "glow:" + std::to_string(size);
    return CachedPainting(key, size, size, [size](PixelCanvas& c) {
        // Half the size as both centre and radius makes the glow just reach the edges of its
        // square canvas.
        const float r = static_cast<float>(size) / 2;
        c.FillGlow(r, r, r, {1, 1, 1, 1});
    });
}

Engine::SpritePtr UIArt::AppIcon(int size) {
    return CachedPainting("app-icon:" + std::to_string(size), size, size, [size](PixelCanvas& c) {
        // Drawn on the 96-pixel grid of the other icons, scaled to the size asked for.
        const float s = static_cast<float>(size) / ICON;
        // Positions and radii alike are multiplied by s, so proportions hold at any size: for 48
        // pixels s is 0.5 and the square runs from 1.5 to 46.5.
        c.FillRoundedRect(3 * s, 3 * s, 93 * s, 93 * s, 20 * s, {0.27f, 0.31f, 0.42f, 1},
                          {0.10f, 0.11f, 0.16f, 1});
        c.FillRoundedRect(14 * s, 50 * s, 82 * s, 86 * s, 8 * s, {0.55f, 0.50f, 0.46f, 1},
                          {0.33f, 0.30f, 0.28f, 1});
        // A lighter band over the block's top 8 grid pixels, which reads as its upper face. The
        // gem starts near y = 59.5 on the grid, just below it.
        c.FillRoundedRect(14 * s, 50 * s, 82 * s, 58 * s, 6 * s, {0.66f, 0.61f, 0.56f, 1},
                          {0.58f, 0.53f, 0.49f, 1});
        DrawGem(c, 50 * s, 70 * s, 26 * s, {0.30f, 0.82f, 0.95f, 1});
        // Painted last because the handle reaches down to about y = 69, across the front of the
        // block.
        DrawPickaxe(c, PICKAXE_IRON, 12 * s, 0, 0.82f * s);
    });
}

} // namespace Brannok::UI
