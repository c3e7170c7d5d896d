#pragma once

#include "util/LuaObject.h"

#include <cstddef>
#include <string_view>
#include <vector>

/// Where the entries of one catalogue list come from, for the line that a skipped entry logs.
struct sCatalogueList
{
    std::string_view owner; ///< the reader named at the start of the line
    std::string_view file;
    std::string_view table;
    std::string_view key = "id"; ///< the field that an entry must hold to be read
};

/// The table `name` of a catalogue file, run in an interpreter of its own that the handle keeps alive; an empty
/// handle when the file does not run or lacks the table.
LuaObject LoadCatalogueTable(std::string_view path, std::string_view name);

void LogSkippedEntry(const sCatalogueList& list, std::size_t position);

/// Visits the entries of a list in their order; one without the list's key is skipped and logged with its
/// position, counted from 1.
template <class Visit>
void ForEachCatalogueEntry(const std::vector<LuaObject>& entries, const sCatalogueList& list, Visit visit)
{
    std::size_t position = 0;
    for (const LuaObject& entry : entries)
    {
        ++position;
        if (entry.Has(list.key))
            visit(entry);
        else
            LogSkippedEntry(list, position);
    }
}
