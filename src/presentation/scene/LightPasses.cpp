#include "presentation/scene/LightPasses.h"

#include "presentation/scene/LevelBuffers.h"
#include "presentation/scene/RenderContext.h"
#include "rendering/device/Batches.h"
#include "rendering/device/Matrices.h"
#include "rendering/device/RenderState.h"
#include "rendering/device/RenderTargets.h"
#include "rendering/device/Textures.h"
#include "resources/TextureBankManager.h"
#include "sim/core/LevelScenery.h"

namespace Rendering
{
namespace
{

using namespace FGraphics;

constexpr cHashedString kGlowImage{0xADCD6FE9};
constexpr int kDustStage = 1;

/// Of the default effect.
enum class LightTechnique
{
    Lamp = 8,
    Mesh = 11,
    Pool = 12,
};

void Select(LightTechnique technique)
{
    SetDirectEffectTechnique(GetEffectKey(EffectKind::Default), static_cast<int>(technique));
}

void DrawLightTriangles(std::span<const Sim::sLightVertex> vertices)
{
    DrawUserWithDirectEffect(VertexFormat::Particle, std::as_bytes(vertices));
}

/// A lamp without its images is still a light.
void BindLampImage(const sRenderContext& context, cHashedString name, int stage, const sSamplerState& sampler)
{
    const SubTexture* image = context.missing.FindImage(kGlobalBank, name);
    SetTextureStage(image ? image->texture->texture.get() : GetBuiltInTexture(), stage);
    SetSamplerState(stage, sampler);
}

void DrawLamps(const sRenderContext& context)
{
    if (context.frame.lights.vertices.empty())
        return;
    Select(LightTechnique::Lamp);
    BindLampImage(context, "lightoverlay"_hash, 0, kLinearClamp);
    BindLampImage(context, "dustlight"_hash, kDustStage, kLinearWrap);
    DrawLightTriangles(context.frame.lights.vertices);
    SetTextureStage(nullptr, kDustStage);
}

void DrawPools(const Replay::sLightFrameData& lights, const sLevelBuffers& buffers)
{
    if (!(lights.staticLuminance > 0.0f))
        return;
    Select(LightTechnique::Pool);
    SetStaticLighting(lights.staticLuminance);
    SetVertexBuffer(buffers.lightPools);
    const std::vector<Sim::sVertexRun>& pools = buffers.scenery.lightPools;
    for (const std::uint32_t handle : lights.staticLights)
        if (handle < pools.size())
            DrawWithDirectEffect(pools[handle].count, pools[handle].first);
}

/// Without its image, a mesh takes the texture that was bound before.
void DrawMesh(const sRenderContext& context, cHashedString imageName, BlendMode blend,
              std::span<const Sim::sLightVertex> vertices)
{
    const cScopedMatrix atCurrentDepth(MatrixStack::World, Matrix4().SetTranslation({0.0f, 0.0f, GetCurrentDepth()}));
    SetBlendMode(blend);
    Select(LightTechnique::Mesh);
    if (const SubTexture* image = context.missing.FindImage(kGlobalBank, imageName))
        BindImage(*image);
    SetSamplerState(0, kLinearWrap);
    DrawLightTriangles(vertices);
}

} // namespace

void DrawLightMap(const sRenderContext& context, const sLevelBuffers& buffers)
{
    const cScopedMatrix world(MatrixStack::World);
    BeginRenderToTexture(GetTarget(Target::LightMap));
    SetBlendMode(BlendMode::Additive);
    Clear(kWhite * context.frame.lights.globalLuminance);
    DrawLamps(context);
    DrawPools(context.frame.lights, buffers);
    EndRenderToTexture();
}

void DrawImageMeshes(const sRenderContext& context)
{
    const Replay::sLightFrameData& lights = context.frame.lights;
    SetDepthWrite(false);
    for (const Replay::sDecorativeLight& light : lights.decorativeLights)
        DrawMesh(context, light.texture, BlendMode::Alpha,
                 std::span(lights.decorativeVertices).subspan(light.firstVertex, light.vertexCount));
    SetDepthWrite(true);
}

void DrawGlowMesh(const sRenderContext& context)
{
    if (context.frame.visionCones.empty())
        return;
    DrawMesh(context, kGlowImage, BlendMode::Additive, context.frame.visionCones);
    SetBlendMode(BlendMode::Alpha);
}

} // namespace Rendering
