#include "util/LuaStrings.h"

#include "util/LuaPattern.h"
#include "util/LuaState.h"

#include <lua.hpp>

#include <cctype>
#include <string>

namespace LuaStrings
{
namespace
{

using LuaPattern::cMatcher;
using LuaPattern::cStepMeter;
using LuaPattern::sCapture;

constexpr std::size_t kNoMatch = cMatcher::kNoMatch;

void ChargeScript(void* lua, std::uint64_t steps)
{
    cLuaState::Spend(static_cast<lua_State*>(lua), steps);
}

std::string_view CheckText(lua_State* lua, int argument)
{
    std::size_t length = 0;
    const char* text = luaL_checklstring(lua, argument, &length);
    return {text, length};
}

/// A position counted from 1, or from the end when negative, as a place in a text of `length` bytes.
std::size_t StartOf(lua_State* lua, int argument, std::size_t length)
{
    lua_Integer position = luaL_optinteger(lua, argument, 1);
    if (position < 0)
        position += static_cast<lua_Integer>(length) + 1;
    return std::min(static_cast<std::size_t>(std::max<lua_Integer>(position - 1, 0)), length);
}

/// Runs a function of the library, turning the matcher's errors into the script's.
int Guarded(lua_State* lua, int (*body)(lua_State*))
{
    std::string error;
    try
    {
        return body(lua);
    }
    catch (const LuaPattern::cPatternError& failure)
    {
        error = failure.what();
    }
    return luaL_error(lua, "%s", error.c_str());
}

template <int (*Body)(lua_State*)>
int Library(lua_State* lua)
{
    return Guarded(lua, Body);
}

/// Capture `index`; without captures, number 0 is the whole match from `start` to `end`.
void PushCapture(lua_State* lua, const cMatcher& matcher, int index, std::size_t start, std::size_t end)
{
    const std::string_view subject = matcher.Subject();
    if (index >= matcher.CaptureCount())
    {
        if (index != 0)
            throw LuaPattern::cPatternError("invalid capture index");
        lua_pushlstring(lua, subject.data() + start, end - start);
        return;
    }
    const sCapture& capture = matcher.Capture(index);
    if (capture.length == sCapture::kUnfinished)
        throw LuaPattern::cPatternError("unfinished capture");
    if (capture.length == sCapture::kPosition)
        lua_pushinteger(lua, static_cast<lua_Integer>(capture.start + 1));
    else
        lua_pushlstring(lua, subject.data() + capture.start, static_cast<std::size_t>(capture.length));
}

int PushCaptures(lua_State* lua, const cMatcher& matcher, std::size_t start, std::size_t end, bool wholeIfNone)
{
    const int count = matcher.CaptureCount() == 0 && wholeIfNone ? 1 : matcher.CaptureCount();
    luaL_checkstack(lua, count, "too many captures");
    for (int i = 0; i < count; ++i)
        PushCapture(lua, matcher, i, start, end);
    return count;
}

int FindPlainly(lua_State* lua, std::string_view subject, std::string_view needle, std::size_t start)
{
    cStepMeter meter(ChargeScript, lua);
    const std::size_t found = LuaPattern::FindPlain(subject, needle, start, meter);
    meter.Flush();
    if (found == std::string_view::npos)
    {
        lua_pushnil(lua);
        return 1;
    }
    lua_pushinteger(lua, static_cast<lua_Integer>(found + 1));
    lua_pushinteger(lua, static_cast<lua_Integer>(found + needle.size()));
    return 2;
}

/// string.find gives the bounds and then the captures; string.match the captures, or the whole match.
int FindOrMatch(lua_State* lua, bool find)
{
    const std::string_view subject = CheckText(lua, 1);
    const std::string_view pattern = CheckText(lua, 2);
    std::size_t start = StartOf(lua, 3, subject.size());
    if (find && (lua_toboolean(lua, 4) || LuaPattern::IsPlain(pattern)))
        return FindPlainly(lua, subject, pattern, start);

    cStepMeter meter(ChargeScript, lua);
    cMatcher matcher(subject, pattern, meter);
    const bool anchored = matcher.Pattern().starts_with('^');
    do
    {
        const std::size_t end = matcher.Match(start, anchored ? 1 : 0);
        if (end == kNoMatch)
            continue;
        meter.Flush();
        if (!find)
            return PushCaptures(lua, matcher, start, end, true);
        lua_pushinteger(lua, static_cast<lua_Integer>(start + 1));
        lua_pushinteger(lua, static_cast<lua_Integer>(end));
        return PushCaptures(lua, matcher, start, end, false) + 2;
    } while (start++ < subject.size() && !anchored);
    meter.Flush();
    lua_pushnil(lua);
    return 1;
}

int Find(lua_State* lua)
{
    return FindOrMatch(lua, true);
}

int Match(lua_State* lua)
{
    return FindOrMatch(lua, false);
}

/// The iterator of string.gmatch; its third upvalue is where the next search starts.
int NextMatch(lua_State* lua)
{
    std::size_t length = 0;
    const char* text = lua_tolstring(lua, lua_upvalueindex(1), &length);
    std::size_t patternLength = 0;
    const char* pattern = lua_tolstring(lua, lua_upvalueindex(2), &patternLength);
    cStepMeter meter(ChargeScript, lua);
    cMatcher matcher({text, length}, {pattern, patternLength}, meter);
    for (auto start = static_cast<std::size_t>(lua_tointeger(lua, lua_upvalueindex(3))); start <= length; ++start)
    {
        const std::size_t end = matcher.Match(start);
        if (end == kNoMatch)
            continue;
        // An empty match moves on by one, or it would be found again for ever.
        lua_pushinteger(lua, static_cast<lua_Integer>(end == start ? end + 1 : end));
        lua_replace(lua, lua_upvalueindex(3));
        meter.Flush();
        return PushCaptures(lua, matcher, start, end, true);
    }
    meter.Flush();
    return 0;
}

int GMatch(lua_State* lua)
{
    luaL_checkstring(lua, 1);
    luaL_checkstring(lua, 2);
    lua_settop(lua, 2);
    lua_pushinteger(lua, 0);
    lua_pushcclosure(lua, Library<NextMatch>, 3);
    return 1;
}

/// A replacement text, where "%0" to "%9" stand for the captures and "%" before anything else for that character.
void AddReplacementText(lua_State* lua, luaL_Buffer& buffer, const cMatcher& matcher, std::size_t start,
                        std::size_t end)
{
    std::size_t length = 0;
    const char* text = lua_tolstring(lua, 3, &length);
    for (std::size_t i = 0; i < length; ++i)
    {
        if (text[i] != '%')
        {
            luaL_addchar(&buffer, text[i]);
            continue;
        }
        const char code = text[++i]; // A text ends in a zero byte.
        if (!std::isdigit(static_cast<unsigned char>(code)))
            luaL_addchar(&buffer, code);
        else if (code == '0')
            luaL_addlstring(&buffer, matcher.Subject().data() + start, end - start);
        else
        {
            PushCapture(lua, matcher, code - '1', start, end);
            luaL_addvalue(&buffer);
        }
    }
}

/// The replacement of one match by a text, a table's entry for the first capture, or what a function makes of all.
void AddReplacement(lua_State* lua, luaL_Buffer& buffer, const cMatcher& matcher, std::size_t start, std::size_t end)
{
    switch (lua_type(lua, 3))
    {
    case LUA_TFUNCTION:
        lua_pushvalue(lua, 3);
        lua_call(lua, PushCaptures(lua, matcher, start, end, true), 1);
        break;
    case LUA_TTABLE:
        PushCapture(lua, matcher, 0, start, end);
        lua_gettable(lua, 3);
        break;
    default:
        AddReplacementText(lua, buffer, matcher, start, end);
        return;
    }
    if (!lua_toboolean(lua, -1))
    {
        lua_pop(lua, 1);
        lua_pushlstring(lua, matcher.Subject().data() + start, end - start); // The match stays as it was.
    }
    else if (!lua_isstring(lua, -1))
        luaL_error(lua, "invalid replacement value (a %s)", luaL_typename(lua, -1));
    luaL_addvalue(&buffer);
}

int GSub(lua_State* lua)
{
    const std::string_view subject = CheckText(lua, 1);
    const std::string_view pattern = CheckText(lua, 2);
    const int replacement = lua_type(lua, 3);
    const int most = luaL_optint(lua, 4, static_cast<int>(subject.size() + 1));
    luaL_argcheck(lua,
                  replacement == LUA_TNUMBER || replacement == LUA_TSTRING || replacement == LUA_TFUNCTION ||
                      replacement == LUA_TTABLE,
                  3, "string/function/table expected");

    cStepMeter meter(ChargeScript, lua);
    cMatcher matcher(subject, pattern, meter);
    const bool anchored = matcher.Pattern().starts_with('^');
    luaL_Buffer buffer;
    luaL_buffinit(lua, &buffer);
    std::size_t at = 0;
    int count = 0;
    while (count < most)
    {
        const std::size_t end = matcher.Match(at, anchored ? 1 : 0);
        if (end != kNoMatch)
        {
            ++count;
            AddReplacement(lua, buffer, matcher, at, end);
        }
        if (end != kNoMatch && end > at)
            at = end;
        else if (at < subject.size())
            luaL_addchar(&buffer, subject[at++]);
        else
            break;
        if (anchored)
            break;
    }
    meter.Flush();
    luaL_addlstring(&buffer, subject.data() + at, subject.size() - at);
    luaL_pushresult(&buffer);
    lua_pushinteger(lua, count);
    return 2;
}

/// Charges every repeat, so that repeating nothing many times costs as much as repeating something.
int Rep(lua_State* lua)
{
    const std::string_view text = CheckText(lua, 1);
    const int count = luaL_checkint(lua, 2);
    if (count <= 0)
    {
        lua_pushliteral(lua, "");
        return 1;
    }
    if (!text.empty() && static_cast<std::size_t>(count) > cLuaState::kMemoryCap / text.size())
        return luaL_error(lua, "resulting string too large");
    cLuaState::Spend(lua, static_cast<std::uint64_t>(count));
    luaL_Buffer buffer;
    luaL_buffinit(lua, &buffer);
    for (int i = 0; i < count; ++i)
        luaL_addlstring(&buffer, text.data(), text.size());
    luaL_pushresult(&buffer);
    return 1;
}

} // namespace

void OpenMetered(lua_State* lua)
{
    const luaL_Reg functions[] = {
        {"find", Library<Find>}, {"match", Library<Match>}, {"gmatch", GMatch}, {"gsub", Library<GSub>}, {"rep", Rep},
        {nullptr, nullptr},
    };
    luaL_register(lua, LUA_STRLIBNAME, functions);
    lua_pop(lua, 1);
}

} // namespace LuaStrings
