#pragma once

#include "util/BinaryReader.h"
#include "util/Colour.h"

#include <cstddef>
#include <string>

namespace UI
{

/// A varint-length string of at most `limit` bytes; a longer one fails the reader.
bool ReadLimitedString(BinaryReader& reader, std::size_t limit, std::string& text);

/// A packed colour: red in the low byte.
inline Colour32 ReadPackedColour(BinaryReader& reader)
{
    return reader.Read<Colour32>();
}

/// A u32 that must be at most `highest`.
template <class Enum>
bool ReadEnum(BinaryReader& reader, Enum highest, Enum& value)
{
    const std::uint32_t raw = reader.ReadU32();
    if (raw > static_cast<std::uint32_t>(highest))
        return reader.Fail("value out of range");
    value = static_cast<Enum>(raw);
    return reader.Ok();
}

} // namespace UI
