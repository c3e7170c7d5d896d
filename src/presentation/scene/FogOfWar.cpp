#include "presentation/scene/FogOfWar.h"

#include "presentation/scene/LevelBuffers.h"
#include "presentation/scene/RenderContext.h"
#include "rendering/device/DirectDraw.h"
#include "rendering/device/Effect.h"
#include "rendering/device/Matrices.h"
#include "rendering/device/RenderState.h"
#include "rendering/device/Textures.h"
#include "resources/TextureBankManager.h"
#include "sim/core/LevelScenery.h"

#include <utility>

namespace Rendering
{
namespace
{

using namespace FGraphics;

constexpr int kNewFogStage = 1;
constexpr int kHistoryStage = 2;
constexpr int kLightMapStage = 4;
constexpr int kFogStage = 6;
constexpr sGaussianBlur kUnseenBlur{1.0f, 0.25f};

void BindSmoothly(HWTexture* texture, int stage)
{
    SetTextureStage(texture, stage);
    SetSamplerState(stage, kLinearClamp);
}

void DrawStaticLightShapes(const sRenderContext& context, const sLevelBuffers& buffers)
{
    SetVertexBuffer(buffers.staticLightShapes);
    for (const Sim::sStaticLightShape& shape : buffers.scenery.staticLightShapes)
        ForEachEmitter(context.PegEffects(PEGCategory::Geometry, static_cast<std::int32_t>(shape.key.value)),
                       PEGEmitterKind::Properties,
                       [&](const PEGEffectInstance&, const PEGEmitter& emitter, float time) {
                           float channels[] = {1.0f, 1.0f, 0.5f};
                           for (std::uint32_t curve = 0; curve < std::size(channels); ++curve)
                               emitter.Sample(curve, time, channels[curve]);
                           SetStaticLightingParameters(channels[0], channels[1], channels[2], 1.0f);
                           DrawWithDirectEffect(shape.run.count, shape.run.first);
                       });
}

/// At full size, into the bloom target.
void DrawNewFog(const sRenderContext& context, const sLevelBuffers* buffers)
{
    const sSceneSettings& settings = context.settings;
    const bool enabled = context.frame.fogEnabled;
    const cScopedMatrix world(MatrixStack::World);
    BeginRenderToTexture(GetTarget(Target::Bloom));
    SetBlendMode(BlendMode::Alpha);
    SetDirectEffectTechniqueByName(GetEffectKey(EffectKind::Default), "FOWDraw"_hash);
    Clear(Colour{enabled ? settings.fogClearRed : 1.0f, 0.0f, settings.fogClearBlue, 1.0f});
    if (enabled && !context.frame.fogShapes.empty())
    {
        SetStaticLightingParameters(1.0f, 0.0f, settings.fogClearBlue, 1.0f);
        DrawUserWithDirectEffect(VertexFormat::Position, std::as_bytes(std::span(context.frame.fogShapes)));
    }
    if (buffers)
        DrawStaticLightShapes(context, *buffers);
    EndRenderToTexture();
}

void DrawFullScreenInto(Target target, cHashedString technique)
{
    BeginRenderToTexture(GetTarget(target));
    SetBlendMode(BlendMode::Opaque);
    DrawFullScreenQuad(*GetEffect(EffectKind::Default), technique);
    EndRenderToTexture();
}

} // namespace

void cFogOfWar::DrawFogOfWar(const sRenderContext& context, const sLevelBuffers* buffers)
{
    // Once everything is seen, these passes and the final blend would change nothing.
    if (context.frame.fogEnabled || !context.PegEffects(PEGCategory::Geometry).empty())
        framesWithoutFog = 0;
    else if (HasLifted())
        return;
    else
        framesWithoutFog = hasHistory ? framesWithoutFog + 1 : kFramesToLift;

    DrawNewFog(context, buffers);
    BlendWithHistory(context);
    Blur();
}

void cFogOfWar::BlendWithHistory(const sRenderContext& context)
{
    const Target history = std::exchange(current, current == Target::FogA ? Target::FogB : Target::FogA);
    const SubTexture* shade = nullptr;
    if (context.frame.fogEnabled && !context.frame.lights.playerLit)
        shade = context.missing.FindImage(kGlobalBank, "fowoverlay"_hash);
    if (shade)
        BindSmoothly(shade->texture->texture.get(), 0);
    BindSmoothly(GetTarget(Target::Bloom), kNewFogStage);
    BindSmoothly(GetTarget(history), kHistoryStage);

    GetEffect(EffectKind::Default)->SetFloat("HistoryShare"_hash, std::exchange(hasHistory, true) ? 0.5f : 0.0f);
    DrawFullScreenInto(current, shade ? "FOWBlendUnlit"_hash : "FOWBlendLit"_hash);
    SetTextureStage(nullptr, kNewFogStage);
    SetTextureStage(nullptr, kHistoryStage);
}

void cFogOfWar::Blur() const
{
    BindSmoothly(ProcessBloom(GetTarget(current)), 0);
    DrawFullScreenInto(current, "fixed"_hash);
}

void cFogOfWar::SetFogOfWar(FogMode mode, float darkness) const
{
    const bool enabled = mode != FogMode::Off;
    BindSmoothly(enabled ? GetTarget(current) : nullptr, kFogStage);
    for (const EffectKind kind : {EffectKind::Actors, EffectKind::LevelTile})
        GetEffect(kind)->SetBool("EnableFOW"_hash, enabled);
    if (enabled)
        GetEffect(EffectKind::LevelTile)->SetFloat("FOWDarkness"_hash, darkness);
    if (mode != FogMode::OnWithoutLightMap)
        BindSmoothly(GetTarget(Target::LightMap), kLightMapStage);
}

void cFogOfWar::UnbindFogTextures()
{
    SetTextureStage(nullptr, kFogStage);
    SetTextureStage(nullptr, kLightMapStage);
}

void cFogOfWar::BlendFogOfWar(const std::optional<sGaussianBlur>& blurOverride) const
{
    HWTexture* copy = GetTarget(Target::Bloom);
    if (HasLifted() || !copy)
        return;
    CopyPictureToTexture(copy);
    SetBloomBlur(blurOverride.value_or(kUnseenBlur));
    BindSmoothly(ProcessBloom(copy), 0);
    BindSmoothly(GetTarget(current), kNewFogStage);
    SetBlendMode(BlendMode::Alpha);
    DrawFullScreenQuad(GetFullscreenEffects(), "FOWBlend"_hash);
    SetTextureStage(nullptr, kNewFogStage);
}

} // namespace Rendering
