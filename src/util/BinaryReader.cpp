#include "util/BinaryReader.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "util/Varint.h"

bool BinaryReader::Fail(const char* reason)
{
    if (Ok())
        failure = reason;
    return false;
}

bool BinaryReader::Seek(std::size_t offset)
{
    if (Failed() || offset > bytes.size())
        return Fail("offset beyond the end of the data");
    position = offset;
    return true;
}

bool BinaryReader::Skip(std::size_t count)
{
    Take(count);
    return Ok();
}

bool BinaryReader::Read(void* destination, std::size_t count)
{
    std::ranges::copy(Take(count), static_cast<std::uint8_t*>(destination));
    return Ok();
}

std::span<const std::uint8_t> BinaryReader::Take(std::size_t count)
{
    if (!Require(count))
        return {};
    const auto taken = bytes.subspan(position, count);
    position += count;
    return taken;
}

std::string_view BinaryReader::TakeText(std::size_t length)
{
    const auto text = Take(length);
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

bool BinaryReader::ExpectMagic(std::string_view magic)
{
    return TakeText(magic.size()) == magic || Fail("wrong file signature");
}

float BinaryReader::ReadFiniteF32()
{
    const float value = ReadF32();
    if (std::isfinite(value))
        return value;
    Fail("number is not finite");
    return 0.0f;
}

Vect2 BinaryReader::ReadVect2()
{
    const float x = ReadF32();
    return {x, ReadF32()};
}

Vect2 BinaryReader::ReadFiniteVect2()
{
    const float x = ReadFiniteF32();
    return {x, ReadFiniteF32()};
}

Colour32 BinaryReader::ReadColour32()
{
    const auto [a, r, g, b] = Read<std::array<std::uint8_t, 4>>();
    return {r, g, b, a};
}

std::uint32_t BinaryReader::ReadVarint()
{
    std::uint32_t value = 0;
    for (int group = 0; group < Varint::kMaxBytes; ++group)
    {
        const std::uint32_t byte = ReadU8();
        value |= (byte & Varint::kGroupMask) << (group * Varint::kGroupBits);
        if (!(byte & Varint::kMoreFollows))
            return Ok() ? value : 0;
    }
    Fail("varint does not end");
    return 0;
}

std::uint32_t BinaryReader::CheckCount(std::uint64_t count, std::size_t minElementSize)
{
    if (count <= Remaining() / std::max<std::size_t>(minElementSize, 1))
        return static_cast<std::uint32_t>(count);
    Fail("count is larger than the data");
    return 0;
}

std::uint32_t BinaryReader::ReadIndex(std::size_t limit)
{
    const std::uint32_t index = ReadU32();
    if (index < limit)
        return index;
    Fail("index out of range");
    return 0;
}

bool BinaryReader::ReadStringInto(std::string& text)
{
    const std::string_view stored = ReadStringView();
    if (Ok())
        text = stored;
    return Ok();
}

bool BinaryReader::ReadU32Vector(std::vector<std::uint32_t>& values)
{
    const std::uint32_t count = ReadCount(sizeof(std::uint32_t));
    if (Failed())
        return false;
    values.resize(count);
    return Read(values.data(), count * sizeof(std::uint32_t));
}

bool BinaryReader::ReadU32Set(std::set<std::uint32_t>& values)
{
    std::vector<std::uint32_t> stored;
    if (ReadU32Vector(stored))
        values = {stored.begin(), stored.end()};
    return Ok();
}
