#pragma once

#include <string>
#include <string_view>

namespace ContentBuild
{

/// The Lua source with each table constructor handed, as soon as it is built, to the global function `function`:
/// `f{ a = { 1 } }` becomes `f(made({ a = made({ 1 }) }))`. Every token keeps its line, and the call of `function`
/// starts on the line of the constructor's brace, so that the function can ask Lua for the line that made the table.
/// The source should compile; one whose braces do not pair comes back as it is.
std::string PassTablesThrough(std::string_view source, std::string_view function);

} // namespace ContentBuild
