#include "rendering/device/DirectDraw.h"

#include "platform/gpu/Program.h"
#include "rendering/device/Device.h"
#include "rendering/device/Effect.h"
#include "rendering/device/Matrices.h"

#include <algorithm>

namespace FGraphics
{
namespace
{

/// The UVs of bank images and glyphs start at a texel's centre. Moving geometry this far right and down puts that
/// centre on a pixel's; a full half would leave the pixel on the very edge of its quad.
constexpr float kPixelShift = 127.0f / 256.0f;

bool Load(sEffects::sLoaded& loaded, std::string_view path)
{
    Rendering::EffectManager& manager = Device().effects.manager;
    loaded.key = manager.Load(path);
    loaded.effect = manager.Find(loaded.key);
    return loaded.effect && loaded.effect->Validate();
}

sEffects::sLoaded FindLoaded(EffectKind kind)
{
    return std::size_t(kind) < sEffects::kKindCount ? Device().effects.byKind[std::size_t(kind)] : sEffects::sLoaded{};
}

void RunPasses(const sDraw& draw, VertexFormat format, const Gpu::VertexArray& vertices, std::uint32_t first,
               std::uint32_t count)
{
    sDevice& device = Device();
    const sPixelRect& viewport = device.state.viewport;
    if (!draw.effect || viewport.width == 0 || viewport.height == 0)
        return;

    const float shift[] = {2.0f * kPixelShift / float(viewport.width), 2.0f * kPixelShift / float(viewport.height)};
    const int endPass = draw.onlyPass ? *draw.onlyPass + 1 : draw.effect->GetPassCount(draw.technique);
    for (int pass = draw.onlyPass.value_or(0); pass < endPass; ++pass)
    {
        Gpu::Program* program = draw.effect->BeginPass(draw.technique, pass, {format, device.state.alphaTest});
        if (!program)
            continue;
        program->SetUniform("mtxPVW"_hash, UpdateWorldViewProjection().m);
        program->SetUniform("PixelShift"_hash, shift);
        vertices.Draw(draw.primitive, first, count);
        ++device.drawCalls;
    }
}

sDraw BeginDirectDraw()
{
    FlushBatch();
    return {Device().effects.direct, Device().effects.directTechnique};
}

} // namespace

bool LoadEffects()
{
    sEffects& effects = Device().effects;
    const auto of = [&](EffectKind kind) -> sEffects::sLoaded& { return effects.byKind[std::size_t(kind)]; };
    return Load(of(EffectKind::Default), "shaders/default.fxc") && Load(of(EffectKind::Actors), "shaders/Actors.fxc") &&
           Load(of(EffectKind::Erosion), "shaders/Erosion.fxc") &&
           Load(of(EffectKind::ParticleAlphaErode), "shaders/ParticleAlphaErode.fxc") &&
           Load(effects.displacement, "shaders/Displacement.fxc") &&
           Load(effects.fullscreen, "shaders/FullscreenEffects.fxc") &&
           Load(of(EffectKind::Font), "shaders/Font.fxc") && Load(of(EffectKind::LevelTile), "shaders/LevelTile.fxc") &&
           Load(effects.bloom, "shaders/Bloom.fxc");
}

Rendering::Effect* GetEffect(EffectKind kind)
{
    return FindLoaded(kind).effect;
}

cHashedString GetEffectKey(EffectKind kind)
{
    return FindLoaded(kind).key;
}

Rendering::Effect& GetFullscreenEffects()
{
    return *Device().effects.fullscreen.effect;
}

void DrawFromMemory(const sDraw& draw, VertexFormat format, std::span<const std::byte> vertices)
{
    const std::uint32_t stride = GetVertexStride(format);
    const auto count = std::uint32_t(vertices.size() / stride);
    if (count == 0)
        return;

    std::unique_ptr<Gpu::VertexArray>& stream = Device().geometry.streams[std::size_t(format)];
    if (!stream)
        stream = CreateVertexArray(format);
    RunPasses(draw, format, *stream, stream->Stream(vertices.first(std::size_t(count) * stride)), count);
}

void DrawFromBuffer(const sDraw& draw, VertexBuffer* buffer, std::uint32_t vertexCount, std::uint32_t firstVertex)
{
    if (buffer && vertexCount > 0 && firstVertex < buffer->GetVertexCount())
        RunPasses(draw, buffer->GetFormat(), buffer->Upload(), firstVertex,
                  std::min(vertexCount, buffer->GetVertexCount() - firstVertex));
}

void SetDirectEffectTechnique(cHashedString effectKey, int technique)
{
    sEffects& effects = Device().effects;
    effects.direct = effects.manager.Find(effectKey);
    effects.directTechnique = technique;
}

void SetDirectEffectTechniqueByName(cHashedString effectKey, cHashedString technique)
{
    const Rendering::Effect* effect = Device().effects.manager.Find(effectKey);
    SetDirectEffectTechnique(effectKey, effect ? effect->FindTechnique(technique) : 0);
}

void DrawWithDirectEffect(std::uint32_t vertexCount, std::uint32_t firstVertex)
{
    DrawFromBuffer(BeginDirectDraw(), Device().geometry.bound, vertexCount, firstVertex);
}

void DrawUserWithDirectEffect(VertexFormat format, std::span<const std::byte> vertices)
{
    DrawFromMemory(BeginDirectDraw(), format, vertices);
}

void DrawFullScreenQuad(Rendering::Effect& effect, cHashedString technique, int pass)
{
    constexpr Vect2 kCorners[] = {{-1.0f, 1.0f}, {1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}};
    FlushBatch();
    DrawFromMemory({&effect, effect.FindTechnique(technique), Gpu::Primitive::TriangleStrip, pass},
                   VertexFormat::Position, std::as_bytes(std::span(kCorners)));
}

void SetStaticLightingParameters(float a, float b, float c, float d)
{
    GetEffect(EffectKind::Default)->SetVector("SLCParamaters"_hash, {a, b, c, d});
}

void SetStaticLighting(float level)
{
    GetEffect(EffectKind::Default)->SetFloat("StaticLighting"_hash, level);
}

} // namespace FGraphics
