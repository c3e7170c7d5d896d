#pragma once

namespace ContentBuild
{

class cBuildJob;

/// "sound/NAME.sound.lua" -> the project "sound/NAME.fev", and a sample under "sound/NAME/" for each event and cue.
void CompileSoundProject(cBuildJob& job);

} // namespace ContentBuild
