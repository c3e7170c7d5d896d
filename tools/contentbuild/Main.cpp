#include "contentbuild/animation/RigCompiler.h"
#include "contentbuild/cinematics/CinematicCompiler.h"
#include "contentbuild/core/ContentBuilder.h"
#include "contentbuild/effects/FXCompiler.h"
#include "contentbuild/effects/PEGCompiler.h"
#include "contentbuild/fonts/FontCompiler.h"
#include "contentbuild/level/LevelCheck.h"
#include "contentbuild/level/LevelCompiler.h"
#include "contentbuild/movies/MovieCompiler.h"
#include "contentbuild/shaders/EffectCompiler.h"
#include "contentbuild/sound/SoundCompiler.h"
#include "contentbuild/strings/StringTableCompiler.h"
#include "contentbuild/strings/TipsCompiler.h"
#include "contentbuild/textures/TextureCompilers.h"
#include "contentbuild/ui/LayoutCompiler.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using namespace ContentBuild;

std::vector<sCompiler> AllCompilers()
{
    return {
        {".lua", CopyLua},
        {".xml", CopyXml},
        {".fx.glsl", CompileShaderEffect},
        {std::string(kLevelSuffix), CompileLevel,
         [](const std::filesystem::path& data, const std::vector<std::string>& levels) {
             return CheckLevels({data}, levels);
         },
         LevelFailureRecord},
        {".font.lua", CompileFont},
        {".cinematic.lua", CompileCinematic},
        {".movie.lua", CompileMovie},
        {".fx.lua", CompileFX},
        {".peg.lua", CompilePEG},
        {".sound.lua", CompileSoundProject},
        {".rig.lua", CompileRig},
        {".bank.lua", CompileBank},
        {".tex.lua", CompileTexture},
        {".tex.svg", CompileTexturePicture},
        {".tex.png", CompileTexturePicture},
        {".strings.lua", CompileStringTable},
        {".layout.lua", CompileLayout},
        {"tips.lua", CompileTips},
    };
}

/// Changes whenever the program is linked anew, since any compiler may then write something else.
std::string ToolVersion(const char* programPath)
{
    std::error_code error;
    return std::to_string(std::filesystem::last_write_time(programPath, error).time_since_epoch().count());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fputs("usage: contentbuild CONTENT_DIR OUT_DIR\n", stderr);
        return EXIT_FAILURE;
    }

    const sBuildReport report = BuildContent({argv[1], argv[2], ToolVersion(argv[0])}, AllCompilers());
    for (const std::string& error : report.errors)
        std::fprintf(stderr, "%s\n", error.c_str());
    std::printf("contentbuild: %zu built, %zu up to date, %zu failed\n", report.built.size(), report.upToDate,
                report.errors.size());
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
