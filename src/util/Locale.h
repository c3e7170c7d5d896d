#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Localizer
{

/// Settings files store these numbers.
enum class Locale : std::uint32_t
{
    English,
    French,
    Italian,
    German,
    Spanish,
    Japanese
};

/// What each language is called in file names and data.
inline constexpr std::array<std::string_view, 6> kLocaleKeys{"english", "french",  "italian",
                                                             "german",  "spanish", "japanese"};

/// English for a number that names no language.
constexpr Locale ValidLocale(Locale locale)
{
    return static_cast<std::size_t>(locale) < kLocaleKeys.size() ? locale : Locale::English;
}

constexpr std::size_t LocaleIndex(Locale locale)
{
    return static_cast<std::size_t>(ValidLocale(locale));
}

} // namespace Localizer
