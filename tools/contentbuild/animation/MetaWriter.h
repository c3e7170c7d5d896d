#pragma once

#include "util/BinaryWriter.h"

#include <span>
#include <string_view>

namespace ContentBuild
{

class cSourceValue;

/// Starts a ".canim-meta" file.
void BeginMetaFile(BinaryWriter& writer);
void EndMetaFile(BinaryWriter& writer);

/// Appends the `meta` lists of a rig's labels, and answers whether there were any.
bool WriteMetaBlock(BinaryWriter& writer, std::string_view animation, std::span<const cSourceValue> labels);

} // namespace ContentBuild
