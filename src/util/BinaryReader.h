#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "util/Colour.h"
#include "util/Vect2.h"

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from files as they lie in memory");

/// Little-endian reader over memory that it does not own.
///
/// Failure is sticky: a read that would pass the end, and every read after it, gives zero or empty and leaves any
/// destination alone. A loader can therefore read a whole record and ask `Ok` once.
class BinaryReader
{
public:
    BinaryReader() = default;
    explicit BinaryReader(std::span<const std::uint8_t> data) : bytes(data) {}
    BinaryReader(const void* data, std::size_t size) : bytes(static_cast<const std::uint8_t*>(data), size) {}
    explicit BinaryReader(std::vector<std::uint8_t>&&) = delete;

    bool Ok() const { return failure == nullptr; }
    bool Failed() const { return failure != nullptr; }
    /// Rejects the data, for instance for a bad index. The first reason is kept; it must outlive the reader.
    /// Always false, so that a loader can `return reader.Fail("...")`.
    bool Fail(const char* reason = "invalid data");
    /// Why the data was rejected, for the loader's log line; empty while all is well.
    const char* FailureReason() const { return failure ? failure : ""; }

    std::size_t Position() const { return position; }
    std::size_t Size() const { return bytes.size(); }
    std::size_t Remaining() const { return Ok() ? bytes.size() - position : 0; }
    bool AtEnd() const { return Remaining() == 0; }
    bool Seek(std::size_t offset);
    bool Skip(std::size_t count);

    /// Copies the next bytes.
    bool Read(void* destination, std::size_t count);
    /// The next bytes, in place.
    std::span<const std::uint8_t> Take(std::size_t count);
    /// Consumes a file's signature and fails unless it is the given one.
    bool ExpectMagic(std::string_view magic);

    /// A number, an enum or a record without padding, as it lies in memory.
    template <class T>
    T Read();

    std::uint8_t ReadU8() { return Read<std::uint8_t>(); }
    std::uint16_t ReadU16() { return Read<std::uint16_t>(); }
    std::int16_t ReadI16() { return Read<std::int16_t>(); }
    std::uint32_t ReadU32() { return Read<std::uint32_t>(); }
    std::int32_t ReadI32() { return Read<std::int32_t>(); }
    std::uint64_t ReadU64() { return Read<std::uint64_t>(); }
    float ReadF32() { return Read<float>(); }
    /// Fails on an infinity or a NaN.
    float ReadFiniteF32();
    /// One byte; anything but zero is true.
    bool ReadBool() { return ReadU8() != 0; }
    Vect2 ReadVect2();
    Vect2 ReadFiniteVect2();
    /// Alpha first, then red, green and blue.
    Colour32 ReadColour32();
    /// Seven bits a byte, low group first, at most five bytes.
    std::uint32_t ReadVarint();

    /// A u32 count of elements that each take at least `minElementSize` bytes. It fails, and gives 0, when that many
    /// cannot follow, so the result is safe to reserve and to loop over.
    std::uint32_t ReadCount(std::size_t minElementSize = 1) { return CheckCount(ReadU32(), minElementSize); }
    /// The same check for a count that is stored in some other way.
    std::uint32_t CheckCount(std::uint64_t count, std::size_t minElementSize = 1);
    /// A u32 that must be below `limit`.
    std::uint32_t ReadIndex(std::size_t limit);

    /// A varint byte length and the bytes.
    std::string ReadString() { return std::string(ReadStringView()); }
    std::string_view ReadStringView() { return TakeText(ReadVarint()); }
    bool ReadStringInto(std::string& text);
    /// A u32 byte length and the bytes.
    std::string ReadStringU32() { return std::string(TakeText(ReadU32())); }

    /// Each of these is a u32 count and the elements; they replace what the container held.
    bool ReadU32Vector(std::vector<std::uint32_t>& values);
    bool ReadU32Set(std::set<std::uint32_t>& values);

private:
    bool Require(std::size_t count) { return (Ok() && count <= Remaining()) || Fail("unexpected end of data"); }
    std::string_view TakeText(std::size_t length);

    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
    const char* failure = nullptr;
};

template <class T>
T BinaryReader::Read()
{
    static_assert(std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool>);
    T value{};
    if (Require(sizeof value))
    {
        std::memcpy(static_cast<void*>(&value), bytes.data() + position, sizeof value);
        position += sizeof value;
    }
    return value;
}
