#pragma once

#include "util/Singleton.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

class LuaObject;

/// A global function offered to data files. It gets its arguments as an array and returns nothing.
struct sLuaFunction
{
    std::string name;
    std::function<void(const LuaObject& arguments)> call;
};

using LuaLibrary = std::vector<sLuaFunction>;

/// The program's own Lua libraries, opened in every interpreter made with `LuaLibs::Registered`.
class LuaLibRegistry : public cSingleton<LuaLibRegistry>
{
public:
    /// Reaches only interpreters made afterwards.
    void Register(const LuaLibrary& library);

    /// A copy, since files also load on worker threads.
    LuaLibrary GetDefaultList() const;

private:
    mutable std::mutex mutex;
    LuaLibrary functions;
};
