#pragma once

namespace ContentBuild
{

class cBuildJob;

/// Turns the table `Strings` of "english.strings.lua" into "english.strings". A key is a text's name,
/// its name hash as "0x1234ABCD", or a whole id in braces.
void CompileStringTable(cBuildJob& job);

} // namespace ContentBuild
