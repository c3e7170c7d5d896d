#pragma once

#include "util/LuaLibRegistry.h"
#include "util/LuaObject.h"

#include <cstddef>
#include <cstdint>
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
    /// What the scripts of one interpreter may hold at once.
    static constexpr std::size_t kMemoryCap = std::size_t{128} << 20;
    /// A run of a script is stopped as one that never ends after this many slices of instructions.
    static constexpr int kInstructionsPerSlice = 10'000;
    static constexpr int kSlicesPerRun = 5'000;

    explicit cLuaState(LuaLibs libs);
    ~cLuaState();
    cLuaState(const cLuaState&) = delete;
    cLuaState& operator=(const cLuaState&) = delete;

    bool Run(std::string_view source, const std::string& chunkName);
    /// Why the last `Run` failed; empty when it succeeded.
    const std::string& RunFailure() const { return failure; }

    LuaObject Globals();
    LuaObject Field(const void* table, const sLuaKey& key);
    int Length(const void* table);
    std::vector<LuaObject> Array(const void* table);
    std::vector<sLuaEntry> Entries(const void* table);

    /// Charges work done for the running script outside the interpreter, counted in instructions, and fails the
    /// script as its own instructions would once the run has used up its share.
    static void Spend(lua_State* thread, std::uint64_t instructions);

    /// One step of an interpreter's allocator that keeps `bytesInUse` and, while `capped`, refuses to grow past
    /// `kMemoryCap`: the game's interpreters and the content build's run their scripts under the same cap.
    static void* Reallocate(std::size_t& bytesInUse, bool capped, void* block, std::size_t oldSize,
                            std::size_t newSize);

private:
    static cLuaState& Of(lua_State* thread);
    static void* Allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize);
    static void CountInstructions(lua_State* thread, lua_Debug*);
    [[noreturn]] static void StopForGood(lua_State* thread);
    static int CallRegistered(lua_State* thread);

    void OpenRegistered();
    bool CallGuarded(int argumentCount, int resultCount);
    void PushPinned(const void* table);
    void PushKey(const sLuaKey& key);
    LuaObject InheritedField(const sLuaKey& key);
    LuaObject Handle(lua_State* thread, int index);

    LuaLibrary registered;
    std::string failure;
    std::size_t bytesInUse = 0;
    int slicesLeft = 0;
    std::uint64_t spentOutside = 0; ///< Instructions charged by `Spend` that make less than a slice.
    bool scriptRunning = false;     ///< Only scripts are held to the memory cap; reading never fails.
    lua_State* lua = nullptr;
};
