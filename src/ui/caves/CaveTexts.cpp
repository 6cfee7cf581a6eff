/*
 * Turns cave data into display strings and a picture without keeping state: wording comes from
 * translation terms filled with the level or the trimmed average price, and the picture from the
 * cave's first block.
 */
#include "ui/caves/CaveTexts.h"

#include <cstdio>

#include "content/CaveData.h"
#include "mining/blocks/BlockArt.h"
#include "platform/localization/Localization.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

namespace {

// Side of a cave's picture in pixels: the largest it is shown (the cave upgrade panel), so no icon is
// ever stretched up.
constexpr int ICON_PIXELS = 170;

} // namespace

std::string CaveTexts::TwoDecimalsAtMost(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    // The fixed two decimals guarantee a point that stops this loop, so zeros of the whole part
    // survive: 100 goes "100.00", "100.", "100".
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    // A tiny negative such as -0.001 prints as "-0.00" and trims to "-0", so the sign is dropped
    // here.
    return text == "-0" ? "0" : text;
}

std::string CaveTexts::Level(const Localization::Localization& localization, int level) {
    return Localization::Localization::Format(localization.Translate("CaveSelection/level"), level);
}

std::string CaveTexts::AveragePrice(const Localization::Localization& localization, const CaveData& cave,
                                    int level) {
    return Localization::Localization::Format(localization.Translate("CaveSelection/average_price"),
                                              TwoDecimalsAtMost(cave.GetAveragePricePerBlock(level)));
}

std::string CaveTexts::Name(const Localization::Localization& localization, const CaveData& cave) {
    return localization.Translate("CaveSelection/Cave/" + cave.Id);
}

Engine::SpritePtr CaveTexts::Icon(const CaveData& cave) {
    // The emptiness test must come first, because front() on an empty list is undefined.
    if (cave.BlocksDatas.empty() || cave.BlocksDatas.front().BlockData == nullptr) {
        return UIArt::Circle(64, UIArt::BUTTON_GREY);
    }
    return BlockArt::Icon(*cave.BlocksDatas.front().BlockData, ICON_PIXELS);
}

} // namespace Brannok::UI
