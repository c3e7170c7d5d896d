#pragma once

namespace ContentBuild
{

class cBuildJob;

/// Turns "<name>.rig.lua" into the canim <name>, with its texture bank and metadata. docs/formats.md has the keys.
void CompileRig(cBuildJob& job);

} // namespace ContentBuild
