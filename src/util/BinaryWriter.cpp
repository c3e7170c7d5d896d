#include "util/BinaryWriter.h"

#include <cstring>

#include "util/Varint.h"

void BinaryWriter::Write(const void* source, std::size_t count)
{
    const auto* first = static_cast<const std::uint8_t*>(source);
    bytes.insert(bytes.end(), first, first + count);
}

void BinaryWriter::WriteVect2(Vect2 value)
{
    WriteF32(value.x);
    WriteF32(value.y);
}

void BinaryWriter::WriteVarint(std::uint32_t value)
{
    for (; value > Varint::kGroupMask; value >>= Varint::kGroupBits)
        WriteU8(static_cast<std::uint8_t>(value | Varint::kMoreFollows));
    WriteU8(static_cast<std::uint8_t>(value));
}

void BinaryWriter::WriteColour32(Colour32 colour)
{
    bytes.insert(bytes.end(), {colour.a, colour.r, colour.g, colour.b});
}

std::size_t BinaryWriter::ReserveU32()
{
    const std::size_t offset = Size();
    WriteU32(0);
    return offset;
}

void BinaryWriter::StoreU32(std::size_t offset, std::uint32_t value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

void BinaryWriter::WriteString(std::string_view text)
{
    WriteVarint(static_cast<std::uint32_t>(text.size()));
    Write(text.data(), text.size());
}

void BinaryWriter::WriteStringU32(std::string_view text)
{
    WriteCount(text.size());
    Write(text.data(), text.size());
}

void BinaryWriter::WriteByteVector(std::span<const std::uint8_t> values)
{
    WriteCount(values.size());
    WriteBytes(values);
}

void BinaryWriter::WriteU32Vector(std::span<const std::uint32_t> values)
{
    WriteCount(values.size());
    Write(values.data(), values.size_bytes());
}

void BinaryWriter::WriteU32Set(const std::set<std::uint32_t>& values)
{
    WriteCount(values.size());
    for (const std::uint32_t value : values)
        WriteU32(value);
}
