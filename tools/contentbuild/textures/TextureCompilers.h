#pragma once

#include "contentbuild/textures/Image.h"

namespace ContentBuild
{

class cBuildJob;
class cSourceValue;

/// A picture given as `file` (SVG or PNG, beside the source) or as `svg` (the inside of an <svg> element).
/// `size` is in pixels; `svg` needs it, and an SVG file may be scaled to it.
sImage ReadPicture(cBuildJob& job, const cSourceValue& picture);

/// "<name>.tex.svg" or "<name>.tex.png" becomes "<name>.tex", with all mip levels.
void CompileTexturePicture(cBuildJob& job);

/// "<name>.tex.lua" does too. Its globals are a picture's keys, `format` and `mips`.
void CompileTexture(cBuildJob& job);

/// "<name>.bank.lua", a list of `image{ name, alone, <a picture's keys> }`, becomes "<name>.tex.bank".
void CompileBank(cBuildJob& job);

} // namespace ContentBuild
