#include "contentbuild/core/LuaSource.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "contentbuild/core/TableConstructors.h"
#include "util/LuaState.h"

#include <lua.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace ContentBuild
{
namespace
{

constexpr int kMaxDepth = 100;

using StatePtr = std::unique_ptr<lua_State, decltype(&lua_close)>;

/// What a source may take while it runs: what the game gives a script of its own. A source that takes more is taken
/// to run for ever, and is refused, so that the build does not hang or exhaust the machine on it.
struct sRunBudget
{
    std::size_t bytesInUse = 0;
    int slicesLeft = cLuaState::kSlicesPerRun;
    bool isRunning = false;
};

sRunBudget& BudgetOf(lua_State* lua)
{
    void* budget = nullptr;
    lua_getallocf(lua, &budget);
    return *static_cast<sRunBudget*>(budget);
}

void* Allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize)
{
    sRunBudget& budget = *static_cast<sRunBudget*>(self);
    return cLuaState::Reallocate(budget.bytesInUse, budget.isRunning, block, oldSize, newSize);
}

void CountInstructions(lua_State* lua, lua_Debug*)
{
    if (--BudgetOf(lua).slicesLeft > 0)
        return;
    // From now on every instruction fails, so that the source cannot catch the error and carry on.
    lua_sethook(lua, CountInstructions, LUA_MASKCOUNT, 1);
    luaL_where(lua, 0);
    lua_pushliteral(lua, "the script runs for too long");
    lua_concat(lua, 2);
    lua_error(lua);
}

int Panic(lua_State* lua)
{
    std::fprintf(stderr, "contentbuild: an unprotected error in Lua: %s\n", lua_tostring(lua, -1));
    return 0;
}

StatePtr NewState(sRunBudget& budget)
{
    StatePtr state{lua_newstate(Allocate, &budget), &lua_close};
    if (!state)
        throw cContentError("there is no memory for a Lua interpreter");
    lua_atpanic(state.get(), Panic);
    return state;
}

/// Runs the chunk on top of the stack, with the message handler below it.
bool RunWithinBudget(lua_State* lua)
{
    sRunBudget& budget = BudgetOf(lua);
    budget.isRunning = true;
    lua_sethook(lua, CountInstructions, LUA_MASKCOUNT, cLuaState::kInstructionsPerSlice);
    const bool succeeded = lua_pcall(lua, 0, 0, 1) == 0;
    lua_sethook(lua, nullptr, 0, 0);
    budget.isRunning = false;
    return succeeded;
}

std::string ToText(lua_State* lua, int index)
{
    std::size_t length = 0;
    const char* text = lua_tolstring(lua, index, &length);
    return text ? std::string(text, length) : std::string("(not a text)");
}

/// The global function that each table constructor of a source is passed through, and the field of the registry
/// that holds the weak table of where each table was made.
constexpr const char* kTableMade = "__table_made";
constexpr const char* kPlacesKey = "contentbuild.table_places";

/// Leaves the chunk, or an error message, on the stack. The error is that of the source as it stands.
bool LoadChunk(lua_State* lua, std::string_view text, const std::string& path)
{
    const std::string name = "@" + path;
    if (text.starts_with(LUA_SIGNATURE[0]))
    {
        lua_pushfstring(lua, "%s: byte code is not a source", path.c_str());
        return false;
    }
    if (luaL_loadbuffer(lua, text.data(), text.size(), name.c_str()) != 0)
        return false;
    const std::string passed = PassTablesThrough(text, kTableMade);
    if (luaL_loadbuffer(lua, passed.data(), passed.size(), name.c_str()) == 0)
        lua_replace(lua, -2);
    else
        lua_pop(lua, 1); // Keeps the chunk whose tables say nothing of where they were made.
    return true;
}

bool IsHelperFile(std::string_view shortSource)
{
    return shortSource.starts_with("lib/");
}

/// "levels/alley.level.lua:18": the innermost line of the running Lua code that lies outside lib/, so that what the
/// helpers of lib/ do is named at the designer's line that called them. Empty where there is none.
std::string LevelPlace(lua_State* lua)
{
    lua_Debug frame;
    for (int level = 1; lua_getstack(lua, level, &frame); ++level)
        if (lua_getinfo(lua, "Sl", &frame) && frame.currentline > 0 && !IsHelperFile(frame.short_src))
            return frame.short_src + (":" + std::to_string(frame.currentline));
    return {};
}

/// Notes where the table that it is given, and gives back, was made.
void TableMade(lua_State* lua)
{
    luaL_checktype(lua, 1, LUA_TTABLE);
    lua_settop(lua, 1);
    if (const std::string place = LevelPlace(lua); !place.empty())
    {
        lua_getfield(lua, LUA_REGISTRYINDEX, kPlacesKey);
        lua_pushvalue(lua, 1);
        lua_pushstring(lua, place.c_str());
        lua_rawset(lua, -3);
        lua_pop(lua, 1);
    }
}

/// Where the table on the top of the stack was made; empty when it is not known.
std::string PlaceOfTable(lua_State* lua)
{
    lua_getfield(lua, LUA_REGISTRYINDEX, kPlacesKey);
    lua_pushvalue(lua, -2);
    lua_rawget(lua, -2);
    std::string place = lua_type(lua, -1) == LUA_TSTRING ? ToText(lua, -1) : "";
    lua_pop(lua, 2);
    return place;
}

/// Whether the message begins with "FILE:LINE:" of a file outside lib/.
bool NamesALevelsLine(std::string_view message)
{
    const std::size_t colon = message.find(':');
    std::size_t end = colon == std::string_view::npos ? colon : colon + 1;
    while (end < message.size() && std::isdigit(static_cast<unsigned char>(message[end])))
        ++end;
    return end < message.size() && end > colon + 1 && message[end] == ':' && !IsHelperFile(message.substr(0, colon));
}

/// The message handler of a run: an error raised inside a helper of lib/, or one that names no line, names first the
/// level's line that led to it.
int NameTheCallersLine(lua_State* lua)
{
    if (lua_type(lua, 1) != LUA_TSTRING)
        return 1;
    const std::string message = ToText(lua, 1);
    const std::string place = LevelPlace(lua);
    if (!place.empty() && !NamesALevelsLine(message))
        lua_pushstring(lua, (place + ": " + message).c_str());
    return 1;
}

cSourceValue::Content CopyTop(lua_State* lua, const std::string& where, const std::string& place, int depth);

/// The value on the top of the stack, at `where` inside what was made at `place`. A table made at another line names
/// that line, and so does each value inside it.
cSourceValue CopyValue(lua_State* lua, std::string where, std::string key, const std::string& place, int depth)
{
    std::string own = lua_type(lua, -1) == LUA_TTABLE ? PlaceOfTable(lua) : "";
    if (!own.empty() && own != place)
    {
        const std::string prefix = place.empty() ? "" : place + ": ";
        where = own + ": " + (where.starts_with(prefix) ? where.substr(prefix.size()) : where);
    }
    const std::string& inner = own.empty() ? place : own;
    cSourceValue::Content content = CopyTop(lua, where, inner, depth);
    return {std::move(where), std::move(key), std::move(content), std::move(own)};
}

bool IsArrayIndex(lua_State* lua, int key, std::size_t length)
{
    const double index = lua_tonumber(lua, key);
    return lua_type(lua, key) == LUA_TNUMBER && index >= 1 && index <= static_cast<double>(length);
}

cSourceValue::sTable CopyTable(lua_State* lua, const std::string& where, const std::string& place, int depth)
{
    if (depth > kMaxDepth || !lua_checkstack(lua, 4))
        throw cContentError(where.substr(0, kMaxDepth) + "...: the table holds itself or is nested too deeply");

    cSourceValue::sTable table;
    const std::size_t length = lua_objlen(lua, -1);
    table.items.reserve(length);
    for (std::size_t index = 1; index <= length; ++index, lua_pop(lua, 1))
    {
        lua_rawgeti(lua, -1, static_cast<int>(index));
        table.items.push_back(CopyValue(lua, where + "[" + std::to_string(index) + "]", "", place, depth + 1));
    }
    for (lua_pushnil(lua); lua_next(lua, -2) != 0; lua_pop(lua, 1))
    {
        if (IsArrayIndex(lua, -2, length) || lua_isfunction(lua, -1))
            continue;
        if (lua_type(lua, -2) != LUA_TSTRING)
            throw cContentError(where + ": a key must be a text, or the next number of a list");
        std::string key = ToText(lua, -2);
        std::string at = where + (where.ends_with(' ') ? "" : ".") + key;
        table.fields.push_back(CopyValue(lua, std::move(at), std::move(key), place, depth + 1));
    }
    std::ranges::sort(table.fields, {}, &cSourceValue::Key);
    return table;
}

cSourceValue::Content CopyTop(lua_State* lua, const std::string& where, const std::string& place, int depth)
{
    switch (lua_type(lua, -1))
    {
    case LUA_TBOOLEAN:
        return lua_toboolean(lua, -1) != 0;
    case LUA_TNUMBER:
        return lua_tonumber(lua, -1);
    case LUA_TSTRING:
        return ToText(lua, -1);
    case LUA_TTABLE:
        return CopyTable(lua, where, place, depth);
    default:
        return {};
    }
}

/// Turns a content error into a Lua error, which alone keeps its message on the way through the interpreter.
template <void (*Function)(lua_State*)>
int Guarded(lua_State* lua)
{
    try
    {
        Function(lua);
        return lua_gettop(lua);
    }
    catch (const cContentError& error)
    {
        lua_pushstring(lua, error.what());
    }
    return lua_error(lua);
}

/// The field of a reference table that holds the declaration's number, counted from 1 as Lua counts.
constexpr const char* kReferenceKey = "declaration";

/// "levels/alley.level.lua:18": the line that called the declaration's function, or the place that the table's
/// `Source` gives instead, which it loses. A declaration that a helper of lib/ makes is named at the designer's line
/// that called the helper.
std::string TakePlace(lua_State* lua)
{
    lua_getfield(lua, 1, kDeclarationPlaceKey);
    if (lua_type(lua, -1) == LUA_TSTRING)
    {
        std::string given = ToText(lua, -1);
        lua_pushnil(lua);
        lua_setfield(lua, 1, kDeclarationPlaceKey);
        return given;
    }
    return LevelPlace(lua);
}

void Declare(lua_State* lua)
{
    auto& declarations = *static_cast<std::vector<cSourceValue>*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const std::string kind = ToText(lua, lua_upvalueindex(2));
    const auto calls = static_cast<DeclarationCalls>(lua_tointeger(lua, lua_upvalueindex(3)));
    luaL_checktype(lua, 1, LUA_TTABLE);
    std::string place = TakePlace(lua);
    const std::string where = (place.empty() ? "" : place + ": ") + kind;
    lua_settop(lua, 1);
    cSourceValue::Content content = CopyTop(lua, where, place, 0);
    declarations.emplace_back(where, kind, std::move(content), std::move(place));
    if (calls == DeclarationCalls::ReturnReference)
    {
        lua_createtable(lua, 0, 1);
        lua_pushinteger(lua, static_cast<lua_Integer>(declarations.size()));
        lua_setfield(lua, -2, kReferenceKey);
        lua_replace(lua, 1);
    }
}

void DoFile(lua_State* lua)
{
    auto* job = static_cast<cBuildJob*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const std::string path = luaL_checkstring(lua, 1);
    lua_settop(lua, 0);
    if (!job)
        throw cContentError("cannot read '" + path + "': the source lies in no folder");
    if (!LoadChunk(lua, job->Read(path), path))
        lua_error(lua);
    lua_call(lua, 0, LUA_MULTRET);
}

/// Of the debug library, only `debug.getinfo`: the helpers of lib/ find the line that called them with it.
void OpenGetInfo(lua_State* lua)
{
    lua_pushcfunction(lua, luaopen_debug);
    lua_call(lua, 0, 1);
    lua_createtable(lua, 0, 1);
    lua_getfield(lua, -2, "getinfo");
    lua_setfield(lua, -2, "getinfo");
    lua_setglobal(lua, LUA_DBLIBNAME);
    lua_pop(lua, 1);
}

void OpenLibraries(lua_State* lua, cBuildJob* job)
{
    for (const lua_CFunction open : {luaopen_base, luaopen_table, luaopen_string, luaopen_math})
    {
        lua_pushcfunction(lua, open);
        lua_call(lua, 0, 0);
    }
    OpenGetInfo(lua);
    lua_pushcfunction(lua, Guarded<TableMade>);
    lua_setglobal(lua, kTableMade);
    lua_newtable(lua);
    lua_createtable(lua, 0, 1);
    lua_pushliteral(lua, "k");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    lua_setfield(lua, LUA_REGISTRYINDEX, kPlacesKey);
    lua_pushnil(lua);
    lua_setglobal(lua, "loadfile");
    lua_pushlightuserdata(lua, job);
    lua_pushcclosure(lua, Guarded<DoFile>, 1);
    lua_setglobal(lua, "dofile");
}

void AddDeclarationKind(lua_State* lua, const std::string& kind, std::vector<cSourceValue>& declarations,
                        DeclarationCalls calls)
{
    lua_pushlightuserdata(lua, &declarations);
    lua_pushstring(lua, kind.c_str());
    lua_pushinteger(lua, static_cast<lua_Integer>(calls));
    lua_pushcclosure(lua, Guarded<Declare>, 3);
    lua_setglobal(lua, kind.c_str());
}

/// Puts an empty table of globals in front of the libraries, so that it ends up holding only what the file set.
void HideLibrariesBehindGlobals(lua_State* lua)
{
    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushvalue(lua, LUA_GLOBALSINDEX);
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_pushvalue(lua, -1);
    lua_setglobal(lua, "_G");
    lua_replace(lua, LUA_GLOBALSINDEX);
}

sLuaSource Run(std::string_view text, const std::string& path, cBuildJob* job,
               const std::vector<std::string_view>& declarationKinds, DeclarationCalls calls)
{
    std::vector<cSourceValue> declarations;
    sRunBudget budget;
    const StatePtr state = NewState(budget);
    lua_State* lua = state.get();
    OpenLibraries(lua, job);
    for (const std::string_view kind : declarationKinds)
        AddDeclarationKind(lua, std::string(kind), declarations, calls);
    HideLibrariesBehindGlobals(lua);

    lua_pushcfunction(lua, NameTheCallersLine);
    if (!LoadChunk(lua, text, path) || !RunWithinBudget(lua))
        throw cContentError(ToText(lua, -1));

    const std::string where = path + ": ";
    lua_pushvalue(lua, LUA_GLOBALSINDEX);
    return {cSourceValue(where, "", CopyTop(lua, where, path, 0)), std::move(declarations)};
}

} // namespace

sLuaSource RunLuaSource(cBuildJob& job, const std::vector<std::string_view>& declarationKinds, DeclarationCalls calls)
{
    return Run(job.ReadSource(), job.SourcePath(), &job, declarationKinds, calls);
}

sLuaSource RunLuaText(std::string_view text, const std::string& path,
                      const std::vector<std::string_view>& declarationKinds, DeclarationCalls calls)
{
    return Run(text, path, nullptr, declarationKinds, calls);
}

std::optional<std::size_t> DeclarationReference(const cSourceValue& value)
{
    if (!value.IsTable() || value.Fields().size() != 1 || !value.Items().empty() || !value[kReferenceKey].IsNumber())
        return std::nullopt;
    return static_cast<std::size_t>(value[kReferenceKey].Int() - 1);
}

void CheckLuaSyntax(std::string_view text, const std::string& path)
{
    sRunBudget budget;
    const StatePtr state = NewState(budget);
    if (!LoadChunk(state.get(), text, path))
        throw cContentError(ToText(state.get(), -1));
}

} // namespace ContentBuild
