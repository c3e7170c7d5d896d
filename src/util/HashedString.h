#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

/// The case-blind hash of a name: the key of every resource, tag, event, state and value.
/// Write `"onland"_hash` for a known name, and `cHashedString{0x1A4F2211}` for one known only by its number.
/// A `switch` goes over `name.value`, with cases such as `("onland"_hash).value`.
struct cHashedString
{
    std::uint32_t value = 0;

    constexpr cHashedString() = default;
    constexpr explicit cHashedString(std::uint32_t hash) : value(hash) {}

    constexpr explicit cHashedString(std::string_view name)
    {
        for (const unsigned char c : name)
            value = (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) + value * 65599u;
    }

    /// False for the empty name, which stands for "none".
    constexpr explicit operator bool() const { return value != 0; }

    constexpr bool operator==(const cHashedString&) const = default;
    constexpr auto operator<=>(const cHashedString&) const = default;
};

consteval cHashedString operator""_hash(const char* text, std::size_t length)
{
    return cHashedString(std::string_view(text, length));
}

template <>
struct std::hash<cHashedString>
{
    std::size_t operator()(cHashedString name) const noexcept { return name.value; }
};
