#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "platform/engine/JsonReader.h"

namespace Brannok {

// The names of an enumeration's values in value order; each content enumeration specialises it with
// a static constexpr std::array<std::string_view, N> names.
template <typename E> struct EnumNames;

// The name of a value ("Rare"); empty for a value outside the enumeration.
template <typename E> std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>::names.size() ? EnumNames<E>::names[index] : std::string_view{};
}

// The value of a name (ordinal, case-sensitive); nothing for an unknown name.
template <typename E> std::optional<E> ParseEnum(std::string_view name) {
    for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i) {
        if (EnumNames<E>::names[i] == name) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

// Reads a required enumeration field written as its name.
template <typename E> E ReadEnum(Engine::JsonReader& reader, std::string_view key) {
    return static_cast<E>(reader.EnumIndex(key, std::span<const std::string_view>(EnumNames<E>::names)));
}

} // namespace Brannok
