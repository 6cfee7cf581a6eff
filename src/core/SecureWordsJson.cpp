/*
 * Finds a named integer in a fixed array, appending it as zero when missing.
 */
#include "core/SecureWordsJson.h"

#include <stdexcept>

namespace Brannok {

std::int64_t& SecureWordsJson::operator[](std::string_view name) {
    std::size_t index = IndexOf(name);
    if (index == _count) {
        if (!Add(name, 0)) {
            throw std::length_error("a secure value's saved form has more than four members");
        }
        // Add has raised the count, so the new member is the last one.
        index = _count - 1;
    }
    return _members[index].value;
}

} // namespace Brannok
