#include "util/LocalizationManager.h"

#include "util/BinaryReader.h"
#include "util/FileSystem.h"
#include "util/Log.h"
#include "util/LuaObject.h"

#include <algorithm>
#include <mutex>

namespace Localizer
{
namespace
{

StringTable LoadTable(std::string_view folder, Locale locale)
{
    StringTable table;
    const std::string path = Util::MakePath(folder, kLocaleKeys[LocaleIndex(locale)], "strings");
    const Util::FileData file = Util::LoadFile(path);
    BinaryReader reader(file.Bytes());
    if (file && !ReadStringTable(reader, table))
        LogError(LogChannel::Load, "LocalizationManager -- cannot read '%s': %s", path.c_str(), reader.FailureReason());
    return table;
}

} // namespace

LocalizationManager::LocalizationManager()
{
    if (LuaObject file; file.LoadFile("resmap.lua"))
        resourceMapper.Load(file["ResourceMap"]);
    AddFolder("localization");
}

void LocalizationManager::SetLocale(Locale value)
{
    if (ValidLocale(value) == locale)
        return;
    locale = ValidLocale(value);
    resourceMapper.SetLocale(locale);

    std::vector<StringTable> loaded;
    for (const std::string& folder : folders)
        loaded.push_back(LoadFolder(folder));
    const std::unique_lock lock(tablesMutex);
    tables.swap(loaded);
}

void LocalizationManager::AddFolder(std::string_view folder)
{
    const std::string path = Util::ToVirtualPath(folder);
    if (std::ranges::find(folders, path) != folders.end())
        return;
    folders.push_back(path);
    StringTable table = LoadFolder(path);
    const std::unique_lock lock(tablesMutex);
    tables.push_back(std::move(table));
}

const wchar_t* LocalizationManager::Find(const sTextId& id) const
{
    const std::shared_lock lock(tablesMutex);
    for (auto table = tables.rbegin(); table != tables.rend(); ++table)
        if (const auto found = table->find(id); found != table->end())
            return found->second.c_str();
    return nullptr;
}

/// What has not been translated stays English.
StringTable LocalizationManager::LoadFolder(std::string_view folder) const
{
    StringTable table = LoadTable(folder, locale);
    if (locale != Locale::English)
        table.merge(LoadTable(folder, Locale::English));
    return table;
}

} // namespace Localizer
