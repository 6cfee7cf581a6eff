#pragma once

#include <string>
#include <string_view>

namespace Engine {

// One thing wrong with a content file: where it is and what was expected there.
struct ContentProblem {
    // Asset path of the file relative to the content root, e.g. "Data/Items/I003.json".
    std::string file;
    // JSON pointer of the offending field ("" for the whole file).
    std::string pointer;
    // What the field should have been, e.g. "expected one of Common, Rare, Epic, Mythical, Legendary".
    std::string expectation;

    // The problem as one line: "file: pointer: expectation".
    std::string ToString() const;
};

// A key as one token of a JSON pointer ("~" written "~0", "/" written "~1").
std::string JsonPointerToken(std::string_view key);

} // namespace Engine
