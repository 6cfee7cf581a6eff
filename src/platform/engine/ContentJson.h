#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// Parses the text of a content file. A text that is not JSON (a syntax error, or a number no double can
// hold such as 1e400) raises a ContentError naming the file, the JSON pointer of the field being read
// when parsing stopped, and the parser's reason, so no library exception ever reaches the player.
class ContentJson {
public:
    // The parsed document; throws ContentError for text that is not JSON.
    static nlohmann::json Parse(std::string_view text, const std::string& file);
};

} // namespace Engine
