#pragma once

#include "contentbuild/core/SourceValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace ContentBuild
{

class cBuildJob;

/// What a Lua source left behind.
struct sLuaSource
{
    /// The globals that the file set, functions left out.
    cSourceValue globals;
    /// The argument of each call such as `solid{ ... }`, in calling order; Key() is the function's name.
    std::vector<cSourceValue> declarations;
};

/// Runs the job's source with Lua's base, table, string and math libraries, one global function for each kind of
/// declaration, and a `dofile` that reads from the content folder. Throws cContentError.
sLuaSource RunLuaSource(cBuildJob& job, const std::vector<std::string_view>& declarationKinds = {});

/// Throws cContentError unless the text compiles.
void CheckLuaSyntax(std::string_view text, const std::string& path);

} // namespace ContentBuild
