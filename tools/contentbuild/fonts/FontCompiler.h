#pragma once

namespace ContentBuild
{

class cBuildJob;

/// "fonts/<name>.font.lua" becomes a description and a page for each of its sizes; docs/formats.md lists its keys.
void CompileFont(cBuildJob& job);

} // namespace ContentBuild
