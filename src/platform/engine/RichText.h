#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine {

// Parses the rich text the game writes into texts: "<color=#RRGGBB>" or "<color=#RRGGBBAA>" ...
// "</color>", nestable. An opening tag never closed colours the rest of the text (the game writes such
// pop-ups); a closing tag with nothing open and any tag that is not a valid colour tag are shown as text.
class RichText {
public:
    // A run of characters drawn in one colour; no colour means the text's own colour.
    struct Span {
        std::string text;
        std::optional<Color> color;
        friend bool operator==(const Span&, const Span&) = default;
    };

    // Splits the text into spans (adjacent runs of the same colour are merged; no empty spans).
    static std::vector<Span> Parse(std::string_view text);
    // The characters shown, without the tags that are understood.
    static std::string Strip(std::string_view text);
};

} // namespace Engine
