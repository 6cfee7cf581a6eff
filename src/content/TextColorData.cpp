/*
 * Turns the configured message colours into hex text for rich-text tags, with every getter going
 * through ToHex.
 */
#include "content/TextColorData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Brannok::Settings {

namespace {

int Channel(float value) {
    // Clamping first keeps the result within 0 to 255, hence two hex digits; 0.5 gives 127.5,
    // which rounds to 128.
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

std::string TextColorData::ToHex(const Engine::Color& color) {
    // Six digits and the terminating null.
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
    return text;
}

std::string TextColorData::MoneyTextColor() const {
    return ToHex(Money);
}

std::string TextColorData::KeyTextColor(RarityType rarity) const {
    switch (rarity) {
    case RarityType::Common:
        return ToHex(CommonKey);
    case RarityType::Rare:
        return ToHex(RareKey);
    case RarityType::Epic:
        return ToHex(EpicKey);
    case RarityType::Mythical:
        return ToHex(MythicalKey);
    case RarityType::Legendary:
        return ToHex(LegendaryKey);
    }
    return {};
}

} // namespace Brannok::Settings
