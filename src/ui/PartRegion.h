#pragma once

#include "util/HashedString.h"
#include "util/Vect2.h"

#include <vector>

class BinaryReader;

namespace UI
{

/// A named part of a widget, in fractions of its size, the offset measured from its centre.
struct PartRegion
{
    cHashedString name;
    Vect2 offset;
    Vect2 size;
};

using PartRegionList = std::vector<PartRegion>;

bool ReadPartRegions(BinaryReader& reader, PartRegionList& regions);

/// The first region with the name, or null.
const PartRegion* FindPartRegion(const PartRegionList& regions, cHashedString name);

} // namespace UI
