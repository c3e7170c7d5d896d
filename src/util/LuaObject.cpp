#include "util/LuaObject.h"

#include "util/Colour.h"
#include "util/FileSystem.h"
#include "util/Log.h"
#include "util/LuaState.h"
#include "util/TagSet.h"
#include "util/Vect2.h"
#include "util/Vect3.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace
{

sLuaKey IndexIfDigits(sLuaKey key)
{
    const char* end = key.name.data() + key.name.size();
    if (!key.name.empty() && std::isdigit(static_cast<unsigned char>(key.name.front())))
        key.isIndex = std::from_chars(key.name.data(), end, key.index).ptr == end;
    return key;
}

/// `text` ends in a zero, as all of Lua's do.
bool ParseNumber(std::string_view text, double& out)
{
    char* end = nullptr;
    out = std::strtod(text.data(), &end);
    const auto used = static_cast<std::size_t>(end - text.data());
    return used != 0 && text.find_first_not_of(" \t\r\n", used) == std::string_view::npos;
}

/// Signed and unsigned share their bits, so -1 reads as 0xFFFFFFFF and a hash fits an int.
std::uint32_t TruncateToWord(double value)
{
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::clamp(value, kLowest, kHighest)));
}

/// A coordinate is part of the value that a getter reads, not a field of its own.
bool ReadCoordinate(const LuaObject& table, int index, const char* name, float& out)
{
    return table[index].As(out) || table[name].As(out);
}

thread_local cLuaFieldListener* listener = nullptr;

} // namespace

cLuaFieldListener::cLuaFieldListener(const LuaObject& file)
    : file(file.state.get()), outer(std::exchange(listener, this))
{
}

cLuaFieldListener::~cLuaFieldListener()
{
    listener = outer;
}

void LuaObject::Heard(sLuaKey key, const LuaObject& value, bool isRead, const char* expected) const
{
    if (!listener || !listener->Hears(*this) || (!isRead && !expected))
        return;
    key = IndexIfDigits(key);
    const std::string name = key.isIndex ? std::to_string(key.index) : std::string(key.name);
    if (isRead)
        listener->OnRead(*this, name);
    else
        listener->OnMisread(*this, name, value, expected);
}

bool LuaObject::LoadFile(std::string_view path, LuaLibs libs)
{
    const std::string name(path);
    const Util::FileData source = Util::LoadScriptFile(name);
    if (!source)
    {
        LogError(LogChannel::Lua, "LuaObject -- cannot open '%s'", name.c_str());
        return false;
    }
    AdoptGlobals(libs);
    return state->Run(source.Text(), "@" + name);
}

bool LuaObject::DoString(std::string_view text, LuaLibs libs)
{
    AdoptGlobals(libs);
    return state->Run(text, "=text");
}

std::string LuaObject::RunFailure() const
{
    return state ? state->RunFailure() : std::string();
}

LuaObject LuaObject::Evaluate(std::string_view expression)
{
    LuaObject globals;
    return globals.DoString(std::string("value = ").append(expression)) ? globals["value"] : LuaObject();
}

void LuaObject::AdoptGlobals(LuaLibs libs)
{
    if (!state)
        state = std::make_shared<cLuaState>(libs);
    *this = state->Globals();
}

LuaObject LuaObject::operator[](sLuaKey key) const
{
    if (!IsTable())
        return {};
    return state->Field(pointer, IndexIfDigits(key));
}

LuaObject LuaObject::Table(sLuaKey key) const
{
    LuaObject field = (*this)[key];
    if (field)
        Heard(key, field, field.IsTable(), "a table { ... }");
    return field.IsTable() ? std::move(field) : LuaObject();
}

cHashedString LuaObject::GetHash(sLuaKey key) const
{
    const LuaObject field = (*this)[key];
    if (field)
        Heard(key, field, field.IsString() || field.IsNumber(), sLuaFieldKind<cHashedString>::kWords);
    return field.AsHash();
}

std::string LuaObject::GetString(sLuaKey key, std::size_t maxLength) const
{
    const LuaObject field = (*this)[key];
    if (field)
        Heard(key, field, field.IsString() || field.IsNumber(), sLuaFieldKind<std::string>::kWords);
    std::string text = field.AsString();
    text.resize(std::min(text.size(), maxLength));
    return text;
}

bool LuaObject::As(bool& out) const
{
    if (IsBool())
        out = number != 0;
    return IsBool();
}

bool LuaObject::As(double& out) const
{
    double value = number;
    const bool numeric = IsNumber() || (IsString() && ParseNumber(Text(), value));
    if (!numeric || std::isnan(value))
        return false;
    out = value;
    return true;
}

bool LuaObject::As(float& out) const
{
    double value = 0;
    if (!As(value))
        return false;
    out = static_cast<float>(value);
    return true;
}

bool LuaObject::As(std::uint32_t& out) const
{
    double value = 0;
    if (!As(value))
        return false;
    out = TruncateToWord(value);
    return true;
}

bool LuaObject::As(std::int32_t& out) const
{
    std::uint32_t word = 0;
    if (!As(word))
        return false;
    out = static_cast<std::int32_t>(word);
    return true;
}

bool LuaObject::As(std::string& out) const
{
    if (IsString())
        out = Text();
    else if (IsNumber())
    {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.14g", number);
        out = digits;
    }
    return IsString() || IsNumber();
}

bool LuaObject::As(cHashedString& out) const
{
    out = AsHash();
    return IsString() || IsNumber();
}

bool LuaObject::As(Vect2& out) const
{
    Vect2 value;
    if (!ReadCoordinate(*this, 1, "x", value.x) || !ReadCoordinate(*this, 2, "y", value.y))
        return false;
    out = value;
    return true;
}

bool LuaObject::As(Vect3& out) const
{
    Vect3 value{};
    if (!ReadCoordinate(*this, 1, "x", value.x))
        return false;
    ReadCoordinate(*this, 2, "y", value.y);
    ReadCoordinate(*this, 3, "z", value.z);
    out = value;
    return true;
}

bool LuaObject::As(Colour32& out) const
{
    int index = 1;
    for (std::uint8_t* channel : {&out.r, &out.g, &out.b, &out.a})
    {
        double value = 0;
        if (!(*this)[index++].As(value))
            return false;
        *channel = static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
    }
    return true;
}

bool LuaObject::As(cTagSet& out) const
{
    if (IsString())
        out.FromString(Text());
    for (const LuaObject& name : Values())
        if (cHashedString tag; name.As(tag))
            out.Add(tag);
    return IsString() || IsTable();
}

cHashedString LuaObject::AsHash() const
{
    return IsString() ? cHashedString(Text()) : cHashedString(AsString());
}

std::string LuaObject::AsString() const
{
    std::string text;
    As(text);
    return text;
}

int LuaObject::Length() const
{
    return IsTable() ? state->Length(pointer) : 0;
}

std::vector<LuaObject> LuaObject::Array() const
{
    return IsTable() ? state->Array(pointer) : std::vector<LuaObject>();
}

std::vector<sLuaEntry> LuaObject::Entries() const
{
    if (!IsTable())
        return {};
    return state->Entries(pointer);
}

std::vector<LuaObject> LuaObject::Values() const
{
    std::vector<LuaObject> values;
    for (sLuaEntry& entry : Entries())
        values.push_back(std::move(entry.value));
    return values;
}
