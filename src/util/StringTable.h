#pragma once

#include "util/LocString.h"

#include <map>
#include <string>

namespace Localizer
{

/// The texts of one language.
using StringTable = std::map<sTextId, std::wstring>;

/// On failure the reader has the reason and `table` is unchanged.
bool ReadStringTable(BinaryReader& reader, StringTable& table);
void WriteStringTable(BinaryWriter& writer, const StringTable& table);

} // namespace Localizer
