#pragma once

#include "util/HashedString.h"
#include "util/LocString.h"

#include <cstdint>
#include <vector>

class BinaryWriter;

namespace ContentBuild
{

class cBuildJob;

/// One record of the loading tips: a group's key and its texts.
struct sTipGroupRecord
{
    cHashedString key;
    std::vector<LocString> tips;
};

/// The tips file: version 1, then the records in order. A key may recur; the game joins its records.
void WriteTips(BinaryWriter& writer, const std::vector<sTipGroupRecord>& records, std::uint32_t version = 1);

/// Turns "tips.lua", a list `Tips` of { group = "Campaign", tips = { "#text_id", ... } } records, into "tips.dat".
/// A group is a game mode's name or a level's id.
void CompileTips(cBuildJob& job);

} // namespace ContentBuild
