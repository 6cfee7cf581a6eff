#include "core/SecureWordsJson.h"

#include <stdexcept>

namespace Brannok {

std::int64_t& SecureWordsJson::operator[](std::string_view name) {
    std::size_t index = IndexOf(name);
    if (index == _count) {
        if (!Add(name, 0)) {
            throw std::length_error("a secure value's saved form has more than four members");
        }
        index = _count - 1;
    }
    return _members[index].value;
}

bool SecureWordsJson::Add(std::string_view name, std::int64_t value) {
    if (_count == MAX_MEMBERS || IndexOf(name) != _count) {
        return false;
    }
    _members[_count++] = Member{name, value};
    return true;
}

const SecureWordsJson::Member* SecureWordsJson::find(std::string_view name) const {
    const std::size_t index = IndexOf(name);
    return index == _count ? end() : &_members[index];
}

std::size_t SecureWordsJson::IndexOf(std::string_view name) const {
    std::size_t index = 0;
    while (index < _count && _members[index].name != name) {
        ++index;
    }
    return index;
}

} // namespace Brannok
