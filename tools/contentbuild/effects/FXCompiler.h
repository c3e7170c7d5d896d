#pragma once

namespace ContentBuild
{

class cBuildJob;

/// Compiles "fx/NAME.fx.lua" into "fx/NAME.fx" and its textures. docs/effects.md describes the source.
void CompileFX(cBuildJob& job);

} // namespace ContentBuild
