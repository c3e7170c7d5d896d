#pragma once

#include "sim/core/Snapshot.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/Log.h"
#include "util/Serializer.h"

#include <utility>

namespace QuickSave
{

/// A part of the level's state as the block that a snapshot keeps for it.
template <class T>
Block WriteBlock(const char* name, T value)
{
    BinaryWriter writer;
    cSerializer(writer).Serialize(name, value);
    return writer.TakeBytes();
}

/// Reads a part back. Refused bytes leave `value` as it was, and give one log line that names the part.
template <class T>
bool ReadBlock(const Block& block, const char* name, T& value, const char* part)
{
    BinaryReader reader(block);
    T read;
    cSerializer(reader).Serialize(name, read);
    if (!reader.Ok())
    {
        LogError(LogChannel::Game, "Could not restore the %s: %s", part, reader.FailureReason());
        return false;
    }
    value = std::move(read);
    return true;
}

} // namespace QuickSave
