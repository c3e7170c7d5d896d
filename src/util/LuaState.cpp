#include "util/LuaState.h"

#include "util/Log.h"
#include "util/LuaSandbox.h"

#include <lua.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace
{

const char* ErrorText(lua_State* lua)
{
    return lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "unknown error";
}

int Panic(lua_State* lua)
{
    std::fprintf(stderr, "LUA ERROR: %s - exiting\n", ErrorText(lua));
    throw LuaObject::LuaException();
}

int GetTable(lua_State* lua)
{
    lua_gettable(lua, 1);
    return 1;
}

/// Keeps the value at a (negative) index alive for as long as the interpreter.
void Pin(lua_State* lua, int index, const void* address)
{
    lua_pushlightuserdata(lua, const_cast<void*>(address));
    lua_pushvalue(lua, index - 1);
    lua_rawset(lua, LUA_REGISTRYINDEX);
}

/// "file:line: " of the innermost script function that runs, which is where a hook or a library function stops it.
void PushWhereScriptRuns(lua_State* thread)
{
    lua_Debug frame;
    for (int level = 0; lua_getstack(thread, level, &frame); ++level)
        if (lua_getinfo(thread, "Sl", &frame) && frame.currentline > 0)
        {
            lua_pushfstring(thread, "%s:%d: ", frame.short_src, frame.currentline);
            return;
        }
    lua_pushliteral(thread, "");
}

} // namespace

cLuaState::cLuaState(LuaLibs libs) : lua(lua_newstate(Allocate, this))
{
    lua_atpanic(lua, Panic);
    LuaSandbox::OpenCoreLibraries(lua);
    if (libs == LuaLibs::Registered)
        OpenRegistered();
}

cLuaState::~cLuaState()
{
    lua_close(lua);
}

bool cLuaState::Run(std::string_view source, const std::string& chunkName)
{
    scriptRunning = true;
    const bool compiled = LuaSandbox::LoadSource(lua, source, chunkName.c_str());
    scriptRunning = false;
    if (compiled && CallGuarded(0, 0))
    {
        failure.clear();
        return true;
    }
    failure = ErrorText(lua);
    LogError(LogChannel::Lua, "LuaObject -- cannot run '%s': %s", chunkName.c_str() + 1, failure.c_str());
    lua_pop(lua, 1);
    return false;
}

LuaObject cLuaState::Globals()
{
    lua_pushvalue(lua, LUA_GLOBALSINDEX);
    LuaObject globals = Handle(lua, -1);
    lua_pop(lua, 1);
    return globals;
}

LuaObject cLuaState::Field(const void* table, const sLuaKey& key)
{
    const int top = lua_gettop(lua);
    PushPinned(table);
    PushKey(key);
    lua_rawget(lua, -2);
    const bool inherits = lua_isnil(lua, -1) && lua_getmetatable(lua, -2);
    if (inherits)
        lua_settop(lua, top + 1);
    LuaObject field = inherits ? InheritedField(key) : Handle(lua, -1);
    lua_settop(lua, top);
    return field;
}

int cLuaState::Length(const void* table)
{
    PushPinned(table);
    const auto length = static_cast<int>(lua_objlen(lua, -1));
    lua_pop(lua, 1);
    return length;
}

std::vector<LuaObject> cLuaState::Array(const void* table)
{
    std::vector<LuaObject> elements;
    PushPinned(table);
    // Stops at the first hole: with holes, a few entries can claim any length.
    for (lua_rawgeti(lua, -1, 1); !lua_isnil(lua, -1); lua_rawgeti(lua, -1, static_cast<int>(elements.size()) + 1))
    {
        elements.push_back(Handle(lua, -1));
        lua_pop(lua, 1);
    }
    lua_pop(lua, 2);
    return elements;
}

std::vector<sLuaEntry> cLuaState::Entries(const void* table)
{
    std::vector<sLuaEntry> entries;
    PushPinned(table);
    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1))
        entries.push_back({Handle(lua, -2), Handle(lua, -1)});
    lua_pop(lua, 1);
    return entries;
}

cLuaState& cLuaState::Of(lua_State* thread)
{
    void* self = nullptr;
    lua_getallocf(thread, &self);
    return *static_cast<cLuaState*>(self);
}

void* cLuaState::Allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize)
{
    cLuaState& state = *static_cast<cLuaState*>(self);
    return Reallocate(state.bytesInUse, state.scriptRunning, block, oldSize, newSize);
}

void* cLuaState::Reallocate(std::size_t& bytesInUse, bool capped, void* block, std::size_t oldSize, std::size_t newSize)
{
    const std::size_t bytesAfter = bytesInUse - oldSize + newSize;
    if (newSize > oldSize && capped && bytesAfter > kMemoryCap)
        return nullptr;
    bytesInUse = bytesAfter;
    if (newSize != 0)
        return std::realloc(block, newSize);
    std::free(block);
    return nullptr;
}

void cLuaState::CountInstructions(lua_State* thread, lua_Debug*)
{
    if (--Of(thread).slicesLeft > 0)
        return;
    StopForGood(thread);
}

void cLuaState::StopForGood(lua_State* thread)
{
    // From now on every instruction fails, so a script cannot catch the error and carry on.
    Of(thread).slicesLeft = 0;
    lua_sethook(thread, CountInstructions, LUA_MASKCOUNT, 1);
    PushWhereScriptRuns(thread);
    lua_pushliteral(thread, "the script runs for too long");
    lua_concat(thread, 2);
    lua_error(thread);
    std::abort(); // lua_error does not return.
}

void cLuaState::Spend(lua_State* thread, std::uint64_t instructions)
{
    cLuaState& state = Of(thread);
    if (!state.scriptRunning)
        return;
    state.spentOutside += instructions;
    const std::uint64_t slices = state.spentOutside / kInstructionsPerSlice;
    state.spentOutside %= kInstructionsPerSlice;
    if (slices >= static_cast<std::uint64_t>(std::max(state.slicesLeft, 0)))
        StopForGood(thread);
    state.slicesLeft -= static_cast<int>(slices);
}

int cLuaState::CallRegistered(lua_State* thread)
{
    const int count = lua_gettop(thread);
    lua_createtable(thread, count, 0);
    for (int i = 1; i <= count; ++i)
    {
        lua_pushvalue(thread, i);
        lua_rawseti(thread, -2, i);
    }
    const auto* function = static_cast<const sLuaFunction*>(lua_touserdata(thread, lua_upvalueindex(1)));
    function->call(Of(thread).Handle(thread, -1));
    return 0;
}

void cLuaState::OpenRegistered()
{
    LuaSandbox::OpenTraceback(lua);
    if (LuaLibRegistry::Exists())
        registered = LuaLibRegistry::Instance().GetDefaultList();
    for (sLuaFunction& function : registered)
    {
        lua_pushstring(lua, function.name.c_str());
        lua_pushlightuserdata(lua, &function);
        lua_pushcclosure(lua, CallRegistered, 1);
        lua_rawset(lua, LUA_GLOBALSINDEX);
    }
}

bool cLuaState::CallGuarded(int argumentCount, int resultCount)
{
    const bool nested = std::exchange(scriptRunning, true);
    if (!nested)
    {
        slicesLeft = kSlicesPerRun;
        spentOutside = 0;
        lua_sethook(lua, CountInstructions, LUA_MASKCOUNT, kInstructionsPerSlice);
    }
    const bool succeeded = lua_pcall(lua, argumentCount, resultCount, 0) == 0;
    scriptRunning = nested;
    return succeeded;
}

void cLuaState::PushPinned(const void* table)
{
    lua_pushlightuserdata(lua, const_cast<void*>(table));
    lua_rawget(lua, LUA_REGISTRYINDEX);
}

void cLuaState::PushKey(const sLuaKey& key)
{
    if (key.isIndex)
        lua_pushinteger(lua, key.index);
    else
        lua_pushlstring(lua, key.name.data(), key.name.size());
}

/// Asks the metatable of the table on top of the stack, which may run script.
LuaObject cLuaState::InheritedField(const sLuaKey& key)
{
    lua_pushcfunction(lua, GetTable);
    lua_insert(lua, -2);
    PushKey(key);
    if (!CallGuarded(2, 1))
    {
        LogError(LogChannel::Lua, "LuaObject -- cannot read '%s': %s", std::string(key.name).c_str(), ErrorText(lua));
        return {};
    }
    return Handle(lua, -1);
}

LuaObject cLuaState::Handle(lua_State* thread, int index)
{
    LuaObject handle;
    switch (lua_type(thread, index))
    {
    case LUA_TNIL:
        return handle;
    case LUA_TBOOLEAN:
        handle.type = LuaType::Bool;
        handle.number = lua_toboolean(thread, index);
        return handle;
    case LUA_TNUMBER:
        handle.type = LuaType::Number;
        handle.number = lua_tonumber(thread, index);
        return handle;
    case LUA_TSTRING:
        handle.type = LuaType::String;
        handle.pointer = lua_tolstring(thread, index, &handle.length);
        break;
    case LUA_TTABLE:
        handle.type = LuaType::Table;
        handle.pointer = lua_topointer(thread, index);
        break;
    default:
        handle.type = LuaType::Other;
        return handle;
    }
    Pin(thread, index, handle.pointer);
    handle.state = shared_from_this();
    return handle;
}
