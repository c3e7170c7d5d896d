#pragma once

#include "util/HashedString.h"

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

class BinaryReader;
class BinaryWriter;
class LuaObject;
class cSerializer;

/// Names one text in the string tables. All zero names the empty text.
struct sTextId
{
    std::array<std::uint32_t, 4> words{};

    /// "#name", or 32 hexadecimal digits in braces.
    static std::optional<sTextId> Parse(std::string_view text);

    auto operator<=>(const sTextId&) const = default;
};

struct sFormatArgument;

/// A text for the player: an entry of the string tables, which follows the language, or a dynamic text of its own.
class LocString
{
public:
    /// An id that the tables lack is logged and shows as missing.
    static LocString FromId(const sTextId& id);
    static LocString LocStringByHash(cHashedString name);
    static LocString FromStringID(std::string_view text);
    /// A number is a name hash, a string a text id, anything else the empty text.
    static LocString FromLua(const LuaObject& table, std::string_view key);

    /// From UTF-8; null gives the empty text.
    static LocString FromText(const char* text);
    static LocString FromWide(std::wstring text);
    static LocString FromInt(std::int32_t value);
    static LocString FromUnsigned64(std::uint64_t value);

    /// Like printf, but a conversion that does not fit its argument is printed as it stands.
    template <class... Args>
    static LocString Printf(std::wstring_view format, const Args&... arguments);
    template <class... Args>
    static LocString Format(const LocString& format, const Args&... arguments)
    {
        return Printf(format.c_str(), arguments...);
    }

    /// Never null. A table's text lasts until the language changes.
    const wchar_t* c_str() const;
    std::string ToUtf8() const;

    bool IsEmpty() const { return id == sTextId{} && text.empty(); }
    bool IsDynamic() const { return !text.empty(); }
    bool IsMissing() const;
    const sTextId& Id() const { return id; }

    static LocString Read(BinaryReader& reader);
    void Write(BinaryWriter& writer) const;
    void Serialize(cSerializer& serializer);

    bool operator==(const LocString&) const = default;

private:
    static LocString Print(std::wstring_view format, std::initializer_list<sFormatArgument> arguments);

    sTextId id;
    std::wstring text;
};

/// Lets `LuaObject::Get` read a text; see `LocString::FromLua`.
bool ReadLua(const LuaObject& value, LocString& out);

struct sFormatArgument
{
    sFormatArgument(std::signed_integral auto number) : value(std::int64_t{number}) {}
    sFormatArgument(std::unsigned_integral auto number) : value(std::uint64_t{number}) {}
    sFormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    sFormatArgument(const wchar_t* text) : value(std::wstring_view(text)) {}
    sFormatArgument(const std::wstring& text) : value(std::wstring_view(text)) {}
    sFormatArgument(const LocString& text) : value(std::wstring_view(text.c_str())) {}

    std::variant<std::int64_t, std::uint64_t, double, std::wstring_view> value;
};

template <class... Args>
LocString LocString::Printf(std::wstring_view format, const Args&... arguments)
{
    return Print(format, {sFormatArgument(arguments)...});
}

/// The captions of one spoken line, each with the seconds it stays up.
struct LocStringParams
{
    static constexpr std::uint32_t kMaxCount = 4;

    std::array<LocString, kMaxCount> texts;
    std::array<float, kMaxCount> durations{};
    std::uint32_t count = 0;
};
