#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Brannok {

// The saved form of a secure number as a few named integers, standing in for the JSON object the
// toolkit reads and writes (it offers the members of the JSON interface the toolkit's templated
// ToJson/FromJson use). The direct save reader and writer hand it to the toolkit, so the layout of the
// saved form stays the toolkit's own and no tree is built for it. Inline: it is used once per secure
// value of a save.
class SecureWordsJson {
public:
    // Most members a saved form may have.
    static constexpr std::size_t MAX_MEMBERS = 4;

    // One named integer, with the members of a JSON number the toolkit asks for.
    struct Member {
        std::string_view name;
        std::int64_t value = 0;

        // Like a JSON number read from text: zero and up are unsigned.
        bool is_number_unsigned() const { return value >= 0; }
        // Every member is an integer.
        bool is_number_integer() const { return true; }
        // The value as the asked-for integer type.
        template <class T> T get() const { return static_cast<T>(value); }
        // The value as JSON text.
        std::string dump() const { return std::to_string(value); }
    };

    // An empty form, as the toolkit's writer starts it.
    static SecureWordsJson object() { return {}; }
    // The member of that name, added when missing; throws std::length_error past MAX_MEMBERS.
    std::int64_t& operator[](std::string_view name);
    // Adds a member read from text; false when the name is already there or there is no room.
    bool Add(std::string_view name, std::int64_t value) {
        if (_count == MAX_MEMBERS || IndexOf(name) != _count) {
            return false;
        }
        _members[_count++] = Member{name, value};
        return true;
    }

    // Always an object.
    bool is_object() const { return true; }
    // The JSON type name.
    const char* type_name() const { return "object"; }
    // The member of that name, or end().
    const Member* find(std::string_view name) const {
        const std::size_t index = IndexOf(name);
        return index == _count ? end() : &_members[index];
    }
    // Past the last member.
    const Member* end() const { return nullptr; }

    // The member at an index, in the order they were added.
    const Member& MemberAt(std::size_t index) const { return _members[index]; }
    // How many members there are.
    std::size_t size() const { return _count; }

private:
    // The index of the named member, or the member count when there is none.
    std::size_t IndexOf(std::string_view name) const {
        std::size_t index = 0;
        while (index < _count && !SameName(_members[index].name, name)) {
            ++index;
        }
        return index;
    }
    // Whether two names are equal; the toolkit's names are literals, often the very same ones.
    static bool SameName(std::string_view a, std::string_view b) {
        return a.size() == b.size() && (a.data() == b.data() || a == b);
    }

    std::array<Member, MAX_MEMBERS> _members{};
    std::size_t _count = 0;
};

} // namespace Brannok
