#pragma once

namespace ContentBuild
{

class cBuildJob;

/// "cinematics/NAME.cinematic.lua" -> "cinematics/NAME".
void CompileCinematic(cBuildJob& job);

} // namespace ContentBuild
