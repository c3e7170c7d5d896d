#pragma once

namespace ContentBuild
{

class cBuildJob;

/// "movies/NAME.movie.lua" -> the movie "movies/NAME.bik", and "cinematics/NAME.subtitles" when it has subtitles.
void CompileMovie(cBuildJob& job);

} // namespace ContentBuild
