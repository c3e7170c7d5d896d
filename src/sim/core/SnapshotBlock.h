#pragma once

#include "sim/core/Snapshot.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/Log.h"
#include "util/Serializer.h"

#include <utility>

namespace QuickSave
{

/// The block that `write` puts through a writing serializer.
template <class Write>
Block WriteBlock(Write&& write)
{
    BinaryWriter writer;
    cSerializer serializer(writer);
    write(serializer);
    return writer.TakeBytes();
}

/// A part of the level's state as the block that a snapshot keeps for it.
template <class T>
Block WriteBlock(const char* name, T value)
{
    return WriteBlock([&](cSerializer& serializer) { serializer.Serialize(name, value); });
}

/// Puts the block through `read`, which must change nothing until the whole block has been read. Refused bytes give
/// false and one log line that names the part.
template <class Read>
bool ReadBlock(const Block& block, const char* part, Read&& read)
{
    BinaryReader reader(block);
    cSerializer serializer(reader);
    read(serializer);
    if (reader.Ok())
        return true;
    LogError(LogChannel::Game, "Could not restore the %s: %s", part, reader.FailureReason());
    return false;
}

/// Reads a part back. Refused bytes leave `value` as it was, and give one log line that names the part.
template <class T>
bool ReadBlock(const Block& block, const char* name, T& value, const char* part)
{
    T read;
    if (!ReadBlock(block, part, [&](cSerializer& serializer) { serializer.Serialize(name, read); }))
        return false;
    value = std::move(read);
    return true;
}

} // namespace QuickSave
