#include "support/gpu/TestGraphics.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/shaders/EffectCompiler.h"
#include "contentbuild/textures/TextureWriter.h"
#include "platform/gpu/Context.h"
#include "rendering/device/Display.h"
#include "rendering/device/Graphics.h"
#include "resources/BitmapFontManager.h"
#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "util/FileSystem.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace
{

void AbortOnError(const char* message)
{
    std::fprintf(stderr, "OpenGL error: %s\n", message);
    std::abort();
}

void WriteShaders(const TestFiles& files)
{
    constexpr std::string_view kSuffix = ".fx.glsl";
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() + "/shaders"))
    {
        const std::string name = entry.path().filename();
        if (!name.ends_with(kSuffix))
            continue;
        ContentBuild::cBuildJob job(ContentFolder(), "shaders/" + name, kSuffix);
        ContentBuild::CompileShaderEffect(job);
        for (const auto& [path, text] : job.Outputs())
            files.Write(path, text);
    }
}

} // namespace

struct TestGraphics::sManagers
{
    Rendering::TextureManager textures;
    Rendering::TextureBankManager banks;
    BitmapFontManager fonts;
};

void TestGraphics::Install(const TestFiles& files, const std::string& settings)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    // Drawn on the calling thread, a frame lets go of its buffers when it is done, and not when the driver next happens
    // to reuse them: what a test measures after drawing no longer depends on how busy the machine is. The benchmarks
    // ask for the driver's threads, as the game has them.
    setenv("LP_NUM_THREADS", "0", 0);
    Gpu::Context::SetErrorHandler(AbortOnError);

    WriteShaders(files);
    files.Write(Rendering::kDefaultTexturePath, ContentBuild::EncodeTexture({64, 64, {255, 255, 255, 255}}));
    Util::SaveFile(FGraphics::kSettingsPath, "[Settings]\n" + settings + "\n");
}

TestGraphics::TestGraphics(const TestFiles& files, const sTestGraphicsOptions& options)
{
    Install(files, options.settings);
    if (const LogCapture log; !FGraphics::Initialize({}))
        throw std::runtime_error("The graphics device does not start:\n" + log.Text());
    if (options.resourceManagers)
        managers = std::make_unique<sManagers>();
}

TestGraphics::~TestGraphics()
{
    managers.reset();
    FGraphics::Shutdown();
}
