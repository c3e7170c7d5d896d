#pragma once

namespace ContentBuild
{

class cBuildJob;

/// Compiles "peg/NAME.peg.lua" into "peg/NAME". docs/effects.md describes the source.
void CompilePEG(cBuildJob& job);

} // namespace ContentBuild
