#include "ui/movie/MovieDrawing.h"

#include "rendering/device/Batches.h"
#include "rendering/device/DirectDraw.h"
#include "rendering/device/Effect.h"
#include "rendering/device/RenderState.h"
#include "ui/movie/MoviePlayback.h"
#include "ui/movie/MovieTextures.h"

#include <array>

namespace UI
{
namespace
{

using Video::Plane;

/// The techniques of the movie shaders.
enum class Technique
{
    Opaque = 0,
    Premultiplied = 1,
};

/// Of VertexFormat::Plain.
struct sMovieVertex
{
    Vect3 position;
    std::array<float, 4> uv;
};

void BindPlanes(const MovieTextures& textures)
{
    for (const Plane plane : {Plane::Luma, Plane::Red, Plane::Blue, Plane::Alpha})
    {
        FGraphics::SetTextureStage(textures.GetTexture(plane), int(plane));
        FGraphics::SetSamplerState(int(plane), FGraphics::kLinearClamp);
    }
}

void UnbindPlanes()
{
    for (const Plane plane : {Plane::Luma, Plane::Red, Plane::Blue, Plane::Alpha})
    {
        FGraphics::SetTextureStage(nullptr, int(plane));
        FGraphics::SetSamplerState(int(plane), {});
    }
}

/// Premultiplied frames blend with one and one minus their alpha, and so does an opaque one that fades.
Technique SetBlend(const MovieTextures& textures, float alpha)
{
    constexpr float kOpaque = 0.999f;
    const bool hasAlpha = textures.GetTexture(Plane::Alpha) != nullptr;
    FGraphics::SetBlendMode(hasAlpha || alpha < kOpaque ? FGraphics::BlendMode::Premultiplied
                                                        : FGraphics::BlendMode::Opaque);
    FGraphics::SetAlphaTest(false);
    return hasAlpha ? Technique::Premultiplied : Technique::Opaque;
}

void DrawQuad(const sMovieRect& rect)
{
    const float right = rect.left + rect.width;
    const float bottom = rect.top + rect.height;
    const sMovieVertex topLeft{{rect.left, rect.top, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}};
    const sMovieVertex topRight{{right, rect.top, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    const sMovieVertex bottomLeft{{rect.left, bottom, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}};
    const sMovieVertex bottomRight{{right, bottom, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    const std::array triangles{topLeft, topRight, bottomLeft, topRight, bottomLeft, bottomRight};
    FGraphics::DrawUserWithDirectEffect(FGraphics::VertexFormat::Plain, std::as_bytes(std::span(triangles)));
}

} // namespace

void DrawMovieFrame(const MovieTextures& textures, const sMovieRect& rect, float alpha)
{
    MoviePlayback* playback = MoviePlayback::Get();
    Rendering::Effect* shaders = playback ? playback->GetShaders() : nullptr;
    if (!shaders || !textures.IsCreated())
        return;

    FGraphics::FlushBatch();
    FGraphics::SetDepthTest(false);
    FGraphics::SetDepthFunction(FGraphics::DepthFunction::Always);
    FGraphics::SetDepthWrite(false);
    BindPlanes(textures);
    shaders->SetVector("Colour"_hash, {alpha, alpha, alpha, alpha});
    FGraphics::SetDirectEffectTechnique(playback->GetShaderKey(), int(SetBlend(textures, alpha)));
    DrawQuad(rect);

    UnbindPlanes();
    FGraphics::SetBlendMode(FGraphics::BlendMode::Alpha);
    FGraphics::SetAlphaTest(false);
}

} // namespace UI
