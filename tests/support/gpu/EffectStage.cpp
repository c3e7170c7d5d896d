#include "support/gpu/EffectStage.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/effects/FXCompiler.h"
#include "contentbuild/effects/PEGCompiler.h"
#include "fx/FXRenderContext.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/PostEffects.h"
#include "rendering/device/RenderState.h"

#include <stdexcept>

namespace
{

void Install(const TestFiles& files, const std::string& stem, const char* suffix, const std::string& source,
             void (*compile)(ContentBuild::cBuildJob&))
{
    files.Write(stem + suffix, source);
    ContentBuild::cBuildJob job(files.DataFolder(), stem + suffix, suffix);
    compile(job);
    for (const auto& [output, bytes] : job.Outputs())
        files.Write(output, bytes);
}

} // namespace

void InstallEffect(const TestFiles& files, const std::string& name, const std::string& source)
{
    const std::string white =
        R"(image{ name = "white", size = { 1, 1 }, svg = '<rect width="1" height="1" fill="#fff"/>' })";
    Install(files, "fx/" + name, ".fx.lua", white + source, ContentBuild::CompileFX);
}

void InstallPegEffect(const TestFiles& files, const std::string& name, const std::string& source)
{
    Install(files, "peg/" + name, ".peg.lua", source, ContentBuild::CompilePEG);
}

FX::FXInstance EffectStage::Make(const std::string& source)
{
    const std::string name = "made" + std::to_string(++madeCount);
    InstallEffect(files, name, source);
    if (!services.effects.Load(name))
        throw std::runtime_error("The effect does not load:\n" + log.Text());
    return services.effects.CreateInstance(cHashedString(name));
}

int EffectStage::DrawFrame(FX::FXInstance& instance, float age)
{
    FGraphics::BeginFrame();
    FGraphics::SetDepthTest(false);
    services.particles.EndFrame();
    instance.age = age;
    FX::FXRenderContext context(batch, instance);
    const int drawn = instance.Render(context);
    batch.Flush();
    FGraphics::FlushBatch();
    bounds = context.bounds;
    drawCalls = FGraphics::GetDrawCallCount();
    FGraphics::DrawDisplacements();
    FGraphics::EndFrame();
    services.instanceStates.EndFrame();
    return drawn;
}
