#pragma once

#include "util/HashedString.h"
#include "util/Locale.h"

#include <array>
#include <atomic>
#include <string>
#include <unordered_map>

class LuaObject;

/// Names the resources that a language replaces, such as pictures with writing on them.
/// After `Load` it is safe on any thread.
class LocalizerResourceMapper
{
public:
    /// From a table of languages, each mapping resource names to their variants' names.
    void Load(const LuaObject& languages);
    void SetLocale(Localizer::Locale value) { locale = value; }

    /// The name of the current language's variant; null when the resource has none.
    const std::string* FindVariant(cHashedString id) const;

private:
    std::array<std::unordered_map<cHashedString, std::string>, Localizer::kLocaleKeys.size()> variants;
    std::atomic<Localizer::Locale> locale = Localizer::Locale::English;
};
