#include "util/LuaSandbox.h"

#include "util/FileSystem.h"
#include "util/Log.h"
#include "util/LuaStrings.h"

#include <lua.hpp>

#include <string>

namespace LuaSandbox
{
namespace
{

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void Open(lua_State* lua, lua_CFunction opener, const char* name)
{
    lua_pushcfunction(lua, opener);
    lua_pushstring(lua, name);
    lua_call(lua, 1, 0);
}

/// The loaders return the chunk, or nil and the error.
int LoaderResult(lua_State* lua, bool loaded)
{
    if (loaded)
        return 1;
    lua_pushnil(lua);
    lua_insert(lua, -2);
    return 2;
}

/// Only the game's data: the player's files are not a script's business.
bool LoadVirtualFile(lua_State* lua, const std::string& path)
{
    const Util::FileData source = Util::IsPlayerPath(path) ? Util::FileData() : Util::LoadScriptFile(path);
    if (source)
        return LoadSource(lua, source.Text(), ("@" + path).c_str());
    lua_pushfstring(lua, "cannot open %s", path.c_str());
    return false;
}

int LoadFile(lua_State* lua)
{
    return LoaderResult(lua, LoadVirtualFile(lua, luaL_checkstring(lua, 1)));
}

int DoFile(lua_State* lua)
{
    const int argumentCount = lua_gettop(lua);
    if (!LoadVirtualFile(lua, luaL_checkstring(lua, 1)))
        return lua_error(lua);
    lua_call(lua, 0, LUA_MULTRET);
    return lua_gettop(lua) - argumentCount;
}

int LoadString(lua_State* lua)
{
    std::size_t length = 0;
    const char* source = luaL_checklstring(lua, 1, &length);
    return LoaderResult(lua, LoadSource(lua, {source, length}, luaL_optstring(lua, 2, source)));
}

/// Gathers the reader's pieces first, so that they can be checked as one text.
int Load(lua_State* lua)
{
    luaL_checktype(lua, 1, LUA_TFUNCTION);
    const char* chunkName = luaL_optstring(lua, 2, "=(load)");
    lua_pushliteral(lua, "");
    for (;;)
    {
        lua_pushvalue(lua, 1);
        lua_call(lua, 0, 1);
        if (!lua_isstring(lua, -1) || lua_objlen(lua, -1) == 0)
            break;
        lua_concat(lua, 2);
    }
    return LoaderResult(lua, LoadSource(lua, {lua_tostring(lua, -2), lua_objlen(lua, -2)}, chunkName));
}

int Print(lua_State* lua)
{
    std::string line;
    for (int i = 1, count = lua_gettop(lua); i <= count; ++i)
    {
        lua_getglobal(lua, "tostring");
        lua_pushvalue(lua, i);
        lua_call(lua, 1, 1);
        line.append(i > 1 ? "\t" : "").append(luaL_checkstring(lua, -1));
        lua_pop(lua, 1);
    }
    LogInfo(LogChannel::Lua, "%s", line.c_str());
    return 0;
}

} // namespace

void OpenCoreLibraries(lua_State* lua)
{
    Open(lua, luaopen_base, "");
    Open(lua, luaopen_table, LUA_TABLIBNAME);
    Open(lua, luaopen_string, LUA_STRLIBNAME);
    LuaStrings::OpenMetered(lua);
    Open(lua, luaopen_math, LUA_MATHLIBNAME);

    lua_register(lua, "dofile", DoFile);
    lua_register(lua, "loadfile", LoadFile);
    lua_register(lua, "loadstring", LoadString);
    lua_register(lua, "load", Load);
    lua_register(lua, "print", Print);

    // It makes finalisers, and those run where no instruction is counted.
    lua_pushnil(lua);
    lua_setglobal(lua, "newproxy");
}

void OpenTraceback(lua_State* lua)
{
    Open(lua, luaopen_debug, LUA_DBLIBNAME);
    lua_getglobal(lua, LUA_DBLIBNAME);
    lua_newtable(lua);
    lua_getfield(lua, -2, "traceback");
    lua_setfield(lua, -2, "traceback");
    lua_setglobal(lua, LUA_DBLIBNAME);
    lua_pop(lua, 1);
}

bool LoadSource(lua_State* lua, std::string_view source, const char* chunkName)
{
    if (source.starts_with(kByteOrderMark))
        source.remove_prefix(kByteOrderMark.size());
    if (source.starts_with(LUA_SIGNATURE[0]))
    {
        lua_pushfstring(lua, "%s: byte code is refused", chunkName);
        return false;
    }
    return luaL_loadbuffer(lua, source.data(), source.size(), chunkName) == 0;
}

} // namespace LuaSandbox
