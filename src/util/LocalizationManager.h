#pragma once

#include "util/Locale.h"
#include "util/LocalizerResourceMapper.h"
#include "util/Singleton.h"
#include "util/StringTable.h"

#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Localizer
{

/// Holds the current language's texts and resource variants. Any thread may look things up;
/// the main thread changes the language and adds folders.
class LocalizationManager : public cSingleton<LocalizationManager>
{
public:
    /// Starts in English, with the folder "localization" and the variants of "resmap.lua".
    LocalizationManager();

    void SetLocale(Locale value);
    Locale GetLocale() const { return locale; }

    /// Loads "<folder>/<language>.strings", once. Its texts hide those of earlier folders.
    void AddFolder(std::string_view folder);

    /// Null when no table has the text. It lasts until the language changes.
    const wchar_t* Find(const sTextId& id) const;

    const LocalizerResourceMapper& ResourceMapper() const { return resourceMapper; }

private:
    StringTable LoadFolder(std::string_view folder) const;

    Locale locale = Locale::English;
    LocalizerResourceMapper resourceMapper;
    std::vector<std::string> folders;
    mutable std::shared_mutex tablesMutex;
    std::vector<StringTable> tables; ///< One for each folder.
};

} // namespace Localizer
