#pragma once

#include "util/Log.h"
#include "util/LuaObject.h"
#include "util/Path.h"

#include <vector>

inline constexpr const char* kSoundFolder = "sound";

/// The entries of the table "definitions" of a file in that folder. A failure is logged, and gives none.
inline std::vector<LuaObject> LoadSoundDefinitions(const char* fileName)
{
    LuaObject lua;
    if (lua.LoadFile(Util::MakePath(kSoundFolder, fileName)))
        return lua.Table("definitions").Values();
    LogError(LogChannel::Load, "Failed to load %s", fileName);
    return {};
}
