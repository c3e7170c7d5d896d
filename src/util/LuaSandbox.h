#pragma once

#include <string_view>

struct lua_State;

/// The standard libraries, less everything that reaches the host or runs byte code.
namespace LuaSandbox
{

/// Base (with coroutine), table, string and math; the string functions that can take long are metered.
void OpenCoreLibraries(lua_State* lua);

/// A `debug` table that holds only `traceback`.
void OpenTraceback(lua_State* lua);

/// Pushes the compiled chunk, or an error text when it answers false.
bool LoadSource(lua_State* lua, std::string_view source, const char* chunkName);

} // namespace LuaSandbox
