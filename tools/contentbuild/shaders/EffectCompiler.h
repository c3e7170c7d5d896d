#pragma once

namespace ContentBuild
{

class cBuildJob;

/// "<name>.fx.glsl" becomes "<name>.fxc": the same text with the files that it includes written out in it.
void CompileShaderEffect(cBuildJob& job);

} // namespace ContentBuild
