#pragma once

struct lua_State;

/// The string functions that can take long, in forms that charge their work to the script's budget and refuse
/// results past its memory cap: find, match, gmatch, gsub and rep. They replace those of the "string" table.
namespace LuaStrings
{

void OpenMetered(lua_State* lua);

} // namespace LuaStrings
