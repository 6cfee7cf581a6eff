/*
 * Splits marked-up text into coloured runs in one left-to-right scan. Parse keeps a stack of open
 * colours and the start of the pending run; each understood tag flushes that run through Append,
 * then pushes or pops a colour. Strip joins the spans of Parse, so both agree on what counts as a
 * tag.
 */
#include "platform/engine/RichText.h"

#include <string>

namespace Engine {
namespace {

constexpr std::string_view OPEN = "<color=";
constexpr std::string_view CLOSE = "</color>";

// Reads an opening colour tag at pos; on success sets the colour and the tag's length.
bool ReadOpenTag(std::string_view text, std::size_t pos, Color& color, std::size_t& length) {
    if (text.substr(pos, OPEN.size()) != OPEN) {
        return false;
    }
    const std::size_t end = text.find('>', pos + OPEN.size());
    if (end == std::string_view::npos) {
        return false;
    }
    const std::string value(text.substr(pos + OPEN.size(), end - pos - OPEN.size()));
    if (!Color::FromHex(value.c_str(), color)) {
        return false;
    }
    length = end + 1 - pos;
    return true;
}

// Drops the empty pieces between touching tags and extends the last span when the colour matches:
// two red tags in a row around "a" and "b" give one red span "ab".
void Append(std::vector<RichText::Span>& spans, std::string_view piece, const std::optional<Color>& color) {
    if (piece.empty()) {
        return;
    }
    if (!spans.empty() && spans.back().color == color) {
        spans.back().text.append(piece);
        return;
    }
    spans.push_back({std::string(piece), color});
}

} // namespace

std::vector<RichText::Span> RichText::Parse(std::string_view text) {
    std::vector<Span> spans;
    std::vector<Color> open;
    std::size_t runStart = 0;
    std::size_t pos = 0;
    auto current = [&open]() {
        return open.empty() ? std::optional<Color>{} : std::optional<Color>{open.back()};
    };
    while (pos < text.size()) {
        Color color;
        std::size_t length = 0;
        const bool opens = ReadOpenTag(text, pos, color, length);
        const bool closes = !opens && !open.empty() && text.substr(pos, CLOSE.size()) == CLOSE;
        if (!opens && !closes) {
            ++pos;
            continue;
        }
        // Flushed before the stack changes, because the text ahead of the tag belongs to the
        // colour open until here.
        Append(spans, text.substr(runStart, pos - runStart), current());
        if (opens) {
            open.push_back(color);
        } else {
            open.pop_back();
            length = CLOSE.size();
        }
        pos += length;
        runStart = pos;
    }
    // The text after the last tag takes the colour still on the stack, if one was left open.
    Append(spans, text.substr(runStart), current());
    return spans;
}

std::string RichText::Strip(std::string_view text) {
    std::string plain;
    for (const Span& span : Parse(text)) {
        plain += span.text;
    }
    return plain;
}

} // namespace Engine
