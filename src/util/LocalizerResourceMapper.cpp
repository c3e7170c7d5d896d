#include "util/LocalizerResourceMapper.h"

#include "util/LuaObject.h"

void LocalizerResourceMapper::Load(const LuaObject& languages)
{
    for (std::size_t language = 0; language < variants.size(); ++language)
        for (const auto& [name, variant] : languages[Localizer::kLocaleKeys[language]].Entries())
            if (variant.IsString())
                variants[language][name.AsHash()] = variant.AsString();
}

const std::string* LocalizerResourceMapper::FindVariant(cHashedString id) const
{
    const auto& names = variants[Localizer::LocaleIndex(locale)];
    const auto found = names.find(id);
    return found == names.end() ? nullptr : &found->second;
}
