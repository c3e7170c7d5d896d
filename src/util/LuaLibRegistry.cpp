#include "util/LuaLibRegistry.h"

void LuaLibRegistry::Register(const LuaLibrary& library)
{
    const std::scoped_lock lock(mutex);
    functions.insert(functions.end(), library.begin(), library.end());
}

LuaLibrary LuaLibRegistry::GetDefaultList() const
{
    const std::scoped_lock lock(mutex);
    return functions;
}
