#include "util/LocString.h"

#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/LocalizationManager.h"
#include "util/Log.h"
#include "util/LuaObject.h"
#include "util/Serializer.h"
#include "util/Utf8.h"

#include <charconv>

namespace
{

constexpr std::size_t kDigitsPerWord = 8;
constexpr const wchar_t* kMissingText = L"MISSING STRING";

const wchar_t* LookUp(const sTextId& id)
{
    using Localizer::LocalizationManager;
    return LocalizationManager::Exists() ? LocalizationManager::Instance().Find(id) : nullptr;
}

} // namespace

std::optional<sTextId> sTextId::Parse(std::string_view text)
{
    sTextId id;
    if (text.starts_with('#'))
    {
        id.words[0] = cHashedString(text.substr(1)).value;
        return id;
    }
    if (text.size() != id.words.size() * kDigitsPerWord + 2 || text.front() != '{' || text.back() != '}')
        return std::nullopt;

    const char* digits = text.data() + 1;
    for (std::uint32_t& word : id.words)
    {
        const char* end = digits + kDigitsPerWord;
        if (std::from_chars(digits, end, word, 16).ptr != end)
            return std::nullopt;
        digits = end;
    }
    return id;
}

LocString LocString::FromId(const sTextId& id)
{
    LocString result;
    result.id = id;
    if (Localizer::LocalizationManager::Exists() && result.IsMissing())
        LogInfo(LogChannel::Game, "LocString() -- missing string! {%08X%08X%08X%08X}", id.words[0], id.words[1],
                id.words[2], id.words[3]);
    return result;
}

LocString LocString::LocStringByHash(cHashedString name)
{
    return FromId({{name.value}});
}

LocString LocString::FromStringID(std::string_view text)
{
    if (const auto id = sTextId::Parse(text))
        return FromId(*id);
    LogInfo(LogChannel::Game, "LocString::FromStringID -- '%s' does not reference a localized string",
            std::string(text).c_str());
    return {};
}

LocString LocString::FromLua(const LuaObject& table, std::string_view key)
{
    return table.GetOr(key, LocString());
}

LocString LocString::FromText(const char* text)
{
    return FromWide(Util::Widen(text ? text : ""));
}

LocString LocString::FromWide(std::wstring text)
{
    LocString result;
    result.text = std::move(text);
    return result;
}

LocString LocString::FromInt(std::int32_t value)
{
    return FromWide(std::to_wstring(value));
}

LocString LocString::FromUnsigned64(std::uint64_t value)
{
    return FromWide(std::to_wstring(value));
}

const wchar_t* LocString::c_str() const
{
    if (id == sTextId{})
        return text.c_str();
    const wchar_t* found = LookUp(id);
    return found ? found : kMissingText;
}

std::string LocString::ToUtf8() const
{
    return Util::Narrow(c_str());
}

bool LocString::IsMissing() const
{
    return id != sTextId{} && !LookUp(id);
}

LocString LocString::Read(BinaryReader& reader)
{
    return reader.ReadBool() ? FromWide(Util::Widen(reader.ReadStringView())) : FromId(reader.Read<sTextId>());
}

void LocString::Write(BinaryWriter& writer) const
{
    writer.WriteBool(IsDynamic());
    if (IsDynamic())
        writer.WriteString(ToUtf8());
    else
        writer.Write(id);
}

void LocString::Serialize(cSerializer& serializer)
{
    bool dynamic = IsDynamic();
    std::string narrow = Util::Narrow(text);
    sTextId storedId = id;
    serializer.Serialize("dynamic", dynamic);
    if (dynamic)
        serializer.Serialize("text", narrow);
    else
        for (std::uint32_t& word : storedId.words)
            serializer.Serialize("id", word);
    if (serializer.IsReading() && serializer.Ok())
        *this = dynamic ? FromWide(Util::Widen(narrow)) : FromId(storedId);
}

bool ReadLua(const LuaObject& value, LocString& out)
{
    if (value.IsString())
        out = LocString::FromStringID(value.AsString());
    else if (cHashedString name; value.As(name.value))
        out = LocString::LocStringByHash(name);
    return value.IsString() || value.IsNumber();
}
