#pragma once

#include <string>

#include "content/RarityType.h"
#include "platform/engine/Math.h"

namespace Brannok::Settings {

// Colours of rich-text messages: money and keys of each rarity.
struct TextColorData {
    // Colour of money messages (content key "MoneyTextColor").
    Engine::Color Money;
    // Colour of common key messages (content key "CommonKeyTextColor", and so on for each rarity).
    Engine::Color CommonKey;
    // Colour of rare key messages.
    Engine::Color RareKey;
    // Colour of epic key messages.
    Engine::Color EpicKey;
    // Colour of mythical key messages.
    Engine::Color MythicalKey;
    // Colour of legendary key messages.
    Engine::Color LegendaryKey;

    // The money colour as six upper-case hex digits RRGGBB (alpha dropped), for "<color=#" texts.
    std::string MoneyTextColor() const;
    // The key colour of a rarity as RRGGBB; empty for a value outside the enumeration.
    std::string KeyTextColor(RarityType rarity) const;
    // A colour as RRGGBB: each channel scaled to 0-255 and rounded.
    static std::string ToHex(const Engine::Color& color);
};

} // namespace Brannok::Settings
