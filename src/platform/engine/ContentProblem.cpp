/*
 * Formats a content problem as one line and escapes keys for JSON pointers.
 */
#include "platform/engine/ContentProblem.h"

namespace Engine {

// One pass keeps added tildes from being escaped again: "a/b~c" becomes "a~1b~0c".
std::string JsonPointerToken(std::string_view key) {
    std::string token;
    for (char c : key) {
        if (c == '~') {
            token += "~0";
        } else if (c == '/') {
            token += "~1";
        } else {
            token += c;
        }
    }
    return token;
}

std::string ContentProblem::ToString() const {
    return file + ": " + (pointer.empty() ? std::string("/") : pointer) + ": " + expectation;
}

} // namespace Engine
