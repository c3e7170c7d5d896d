#include "profile/CatalogueEntries.h"

#include "util/Log.h"

namespace
{

int Width(std::string_view text)
{
    return static_cast<int>(text.size());
}

} // namespace

LuaObject LoadCatalogueTable(std::string_view path, std::string_view name)
{
    LuaObject file;
    return file.LoadFile(path) ? file.Table(name) : LuaObject();
}

void LogSkippedEntry(const sCatalogueList& list, std::size_t position)
{
    LogError(LogChannel::Game, "%.*s -- '%.*s': %.*s entry %zu has no \"%.*s\"", Width(list.owner), list.owner.data(),
             Width(list.file), list.file.data(), Width(list.table), list.table.data(), position, Width(list.key),
             list.key.data());
}
