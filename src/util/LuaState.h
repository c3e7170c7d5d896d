#pragma once

#include "util/LuaLibRegistry.h"
#include "util/LuaObject.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;
struct lua_Debug;

/// The sandboxed interpreter behind a family of `LuaObject` handles; only they use it.
/// A table that a handle names is pinned in the registry under its address, so handles need no clean-up.
class cLuaState : public std::enable_shared_from_this<cLuaState>
{
public:
    explicit cLuaState(LuaLibs libs);
    ~cLuaState();
    cLuaState(const cLuaState&) = delete;
    cLuaState& operator=(const cLuaState&) = delete;

    bool Run(std::string_view source, const std::string& chunkName);

    LuaObject Globals();
    LuaObject Field(const void* table, const sLuaKey& key);
    int Length(const void* table);
    std::vector<LuaObject> Array(const void* table);
    std::vector<sLuaEntry> Entries(const void* table);

private:
    static cLuaState& Of(lua_State* thread);
    static void* Allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize);
    static void CountInstructions(lua_State* thread, lua_Debug*);
    static int CallRegistered(lua_State* thread);

    void OpenRegistered();
    bool CallGuarded(int argumentCount, int resultCount);
    void PushPinned(const void* table);
    void PushKey(const sLuaKey& key);
    LuaObject InheritedField(const sLuaKey& key);
    LuaObject Handle(lua_State* thread, int index);

    LuaLibrary registered;
    std::size_t bytesInUse = 0;
    int slicesLeft = 0;
    bool scriptRunning = false; ///< Only scripts are held to the memory cap; reading never fails.
    lua_State* lua = nullptr;
};
