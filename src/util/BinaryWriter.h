#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "util/Colour.h"
#include "util/Vect2.h"

/// Appends little-endian data to a byte vector of its own, in the forms that `BinaryReader` reads. It never fails.
class BinaryWriter
{
public:
    const std::vector<std::uint8_t>& Bytes() const { return bytes; }
    /// Hands the bytes over and leaves the writer empty.
    std::vector<std::uint8_t> TakeBytes() { return std::exchange(bytes, {}); }
    std::size_t Size() const { return bytes.size(); }
    /// Empties the writer but keeps its storage.
    void Clear() { bytes.clear(); }

    void Write(const void* source, std::size_t count);
    void WriteBytes(std::span<const std::uint8_t> data) { Write(data.data(), data.size()); }
    /// A file's signature: the characters alone.
    void WriteMagic(std::string_view magic) { Write(magic.data(), magic.size()); }

    /// A number, an enum or a record without padding, as it lies in memory.
    template <class T>
    void Write(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>);
        Write(&value, sizeof value);
    }

    void WriteU8(std::uint8_t value) { bytes.push_back(value); }
    void WriteU16(std::uint16_t value) { Write(value); }
    void WriteI16(std::int16_t value) { Write(value); }
    void WriteU32(std::uint32_t value) { Write(value); }
    void WriteI32(std::int32_t value) { Write(value); }
    void WriteU64(std::uint64_t value) { Write(value); }
    void WriteF32(float value) { Write(value); }
    void WriteBool(bool value) { WriteU8(value ? 1 : 0); }
    void WriteVect2(Vect2 value);
    void WriteVarint(std::uint32_t value);
    /// The size of a container, as a u32.
    void WriteCount(std::size_t count) { WriteU32(static_cast<std::uint32_t>(count)); }
    /// Alpha first, then red, green and blue.
    void WriteColour32(Colour32 colour);

    /// Leaves room for a u32 that is known only later, and returns the offset to give to `StoreU32`.
    std::size_t ReserveU32();
    void StoreU32(std::size_t offset, std::uint32_t value);

    /// A varint byte length and the bytes.
    void WriteString(std::string_view text);
    /// A u32 byte length and the bytes.
    void WriteStringU32(std::string_view text);

    /// Each of these is a u32 count and the elements.
    void WriteByteVector(std::span<const std::uint8_t> values);
    void WriteU32Vector(std::span<const std::uint32_t> values);
    void WriteU32Set(const std::set<std::uint32_t>& values);

private:
    std::vector<std::uint8_t> bytes;
};
