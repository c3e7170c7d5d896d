#pragma once

#include "contentbuild/core/SourceValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ContentBuild
{

class cBuildJob;

/// The field of a declaration's table that names the place to report it at, in place of the line of the call.
inline constexpr const char* kDeclarationPlaceKey = "Source";

/// What a Lua source left behind.
struct sLuaSource
{
    /// The globals that the file set, functions left out.
    cSourceValue globals;
    /// The argument of each call such as `solid{ ... }`, in calling order; Key() is the function's name.
    std::vector<cSourceValue> declarations;
};

/// What the call of a declaration's function gives back to the source.
enum class DeclarationCalls
{
    ReturnArgument,
    /// A reference to the declaration, which another declaration may hold: `group{ children = { label{} } }`.
    ReturnReference,
};

/// Runs the job's source with Lua's base, table, string and math libraries, `debug.getinfo`, one global function for
/// each kind of declaration, and a `dofile` that reads from the content folder. Throws cContentError.
sLuaSource RunLuaSource(cBuildJob& job, const std::vector<std::string_view>& declarationKinds = {},
                        DeclarationCalls calls = DeclarationCalls::ReturnArgument);

/// The same for a text that lies in no folder, such as a test's; its `dofile` finds nothing. `path` names it in errors.
sLuaSource RunLuaText(std::string_view text, const std::string& path,
                      const std::vector<std::string_view>& declarationKinds = {},
                      DeclarationCalls calls = DeclarationCalls::ReturnArgument);

/// The index in `declarations` of what a value refers to, or nothing when it is no reference.
std::optional<std::size_t> DeclarationReference(const cSourceValue& value);

/// Throws cContentError unless the text compiles.
void CheckLuaSyntax(std::string_view text, const std::string& path);

} // namespace ContentBuild
