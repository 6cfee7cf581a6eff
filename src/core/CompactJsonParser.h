#pragma once

#include <optional>
#include <string_view>

#include "core/RecordJson.h"

namespace Brannok {

// A fast reader for the plain JSON the game writes its saves in: it builds the same tree as the general
// parser several times faster. Text outside that plain form (string escapes, control or non-ASCII bytes
// in strings, integers of 19 or more digits, a repeated key, very deep nesting, a byte-order mark) or
// text that is not JSON at all gives no result, so the caller hands it to the general parser, which then
// accepts or rejects it exactly as it always has.
class CompactJsonParser {
public:
    // The tree of the text, or nothing when the text is not in the plain form.
    static std::optional<Json> Parse(std::string_view text);
};

} // namespace Brannok
