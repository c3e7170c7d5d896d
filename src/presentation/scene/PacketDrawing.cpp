#include "presentation/scene/PacketDrawing.h"

#include "animation/Animation.h"
#include "fx/FXRenderContext.h"
#include "fx/FXSpriteBatch.h"
#include "presentation/scene/RenderContext.h"
#include "presentation/view/EffectPackets.h"
#include "rendering/animation/AnimCharacterRenderer.h"
#include "rendering/device/ActorShading.h"
#include "rendering/device/RenderState.h"
#include "resources/TextureManager.h"
#include "sim/core/LevelData.h"
#include "sim/core/LevelScenery.h"

#include <algorithm>

namespace Rendering
{
namespace
{

using Animation::cAnimCharacterRenderer;
using Animation::sAnimMaterial;
using Replay::sGameItemReplayPacket;

constexpr cHashedString kItemPalette = "items"_hash;
constexpr float kShadowReach = 960.0f;
constexpr Vect2 kGlowOffsets[] = {{-5.0f, 0.0f}, {5.0f, 0.0f}, {0.0f, 5.0f}};

/// What an item's PEG effects make of it.
struct sItemLook
{
    Colour multiplier = kWhite;
    Colour tint;
    Colour glow;
    Colour shading = kWhite;
};

sItemLook SampleLook(const sRenderContext& context, const sGameItemReplayPacket& item)
{
    sItemLook look;
    ForEachEmitter(context.PegEffects(PEGCategory::Item, item.itemId), PEGEmitterKind::Properties,
                   [&](const PEGEffectInstance&, const PEGEmitter& emitter, float time) {
                       if (Colour multiplier; emitter.Sample(PEGCurve::kColour, time, multiplier))
                           look.multiplier = look.multiplier * multiplier;
                       emitter.Sample(PEGCurve::kTint, time, look.tint);
                       emitter.Sample(PEGCurve::kGlow, time, look.glow);
                       std::uint32_t curve = 0;
                       for (float* channel : {&look.shading.r, &look.shading.g, &look.shading.b})
                           emitter.Sample(curve++, time, *channel);
                   });
    return look;
}

/// The item's own palette, or else the one that the level has put in force, or else the usual one.
void ChoosePalettes(const Replay::sReplayPacket& frame, cHashedString own, sAnimMaterial& material)
{
    if (!frame.level)
        return;
    const cHashedString name = own ? own : frame.paletteOverride ? frame.paletteOverride : kItemPalette;
    material.litPalette = frame.level->scenery->FindPaletteTexture(name, Sim::PaletteKind::Lit);
    material.darkPalette = frame.level->scenery->FindPaletteTexture(name, Sim::PaletteKind::Dark);
}

void FillMaterial(const sRenderContext& context, const sGameItemReplayPacket& item, const sItemLook& look,
                  sAnimMaterial& material)
{
    material.animSet = item.pose.render.animSet;
    material.tint = look.tint;
    material.shadingColour = look.shading;
    ChoosePalettes(context.frame, item.pose.paletteOverride, material);
}

/// An item with a build name lends its looks to its holder's layers of the grapple slot's material.
const sGameItemReplayPacket* FindDrawnGrapplee(const Replay::sReplayPacket& frame, Replay::sGrappleSlotRecord slot)
{
    const sGameItemReplayPacket* held = frame.FindItem(slot.itemId);
    return held && held->buildName && slot.slot < cAnimCharacterRenderer::kExtraMaterialCount ? held : nullptr;
}

bool IsDrawnByHolder(const Replay::sReplayPacket& frame, const sGameItemReplayPacket& item)
{
    const sGameItemReplayPacket* holder = item.held && item.buildName ? frame.FindItem(item.holderId) : nullptr;
    return holder && std::ranges::any_of(holder->grapplees, [&](Replay::sGrappleSlotRecord slot) {
               return FindDrawnGrapplee(frame, slot) == &item;
           });
}

void DrawPose(const sRenderContext& context, const Replay::sItemPose& pose, const sColourTransform& colour,
              cAnimCharacterRenderer& renderer)
{
    const Animation::sItemAnimSet& set = pose.render.animSet;
    const Animation::cAnimation* animation = Animation::FindItemAnimation(set, pose.rootNode, pose.label);
    if (!animation && pose.label)
        context.missing.Report("animation", set.lookupKey, pose.label);
    if (!animation)
        return;
    Animation::sAnimParams params =
        Animation::sAnimParams::AtTime(pose.label, pose.time, pose.playMode, pose.transform);
    params.colour = colour;
    renderer.overrides = pose.render.overrides;
    renderer.Draw(*animation, params);
}

void DrawShadow(const sRenderContext& context, const Replay::sShadowRenderPacket& shadow)
{
    if (!context.camera.Bounds().Grown(kShadowReach).Contains(shadow.pose.transform.GetTranslation()))
        return;
    cAnimCharacterRenderer renderer;
    renderer.GetMaterial().animSet = shadow.pose.render.animSet;
    renderer.GetMaterial().technique = Animation::ActorTechnique::Shadow;
    DrawPose(context, shadow.pose, shadow.colour, renderer);
}

void DrawBody(const sRenderContext& context, const sGameItemReplayPacket& item)
{
    const sItemLook look = SampleLook(context, item);
    cAnimCharacterRenderer renderer;
    FillMaterial(context, item, look, renderer.GetMaterial());
    for (const Replay::sGrappleSlotRecord slot : item.grapplees)
        if (const sGameItemReplayPacket* held = FindDrawnGrapplee(context.frame, slot))
        {
            sAnimMaterial& material = renderer.GetMaterial(static_cast<std::uint8_t>(slot.slot));
            FillMaterial(context, *held, SampleLook(context, *held), material);
            material.layerTag = held->buildName;
        }

    const bool glows = look.glow.a > 0.0f;
    if (glows)
        renderer.StartRecording();
    DrawPose(context, item.pose, {item.colour.multiply * look.multiplier, item.colour.add}, renderer);
    if (!glows)
        return;
    const sColourTransform silhouette{{0.0f, 0.0f, 0.0f, look.glow.a}, {look.glow.r, look.glow.g, look.glow.b, 0.0f}};
    for (const Vect2 offset : kGlowOffsets)
        renderer.DrawRecorded(&silhouette, offset);
    renderer.DrawRecorded(nullptr, {});
}

/// Lamps are their own light, so no palette shades them and all of them blooms.
void DrawLightSources(const sRenderContext& context, Sim::ItemId ownerId)
{
    for (const Replay::sLightSourceSprite& sprite :
         std::ranges::equal_range(context.frame.lights.sprites, ownerId, {}, &Replay::sLightSourceSprite::ownerId))
        if (VirtualTexture* texture = TextureManager::Instance().GetById(sprite.texture))
        {
            const auto& [topLeft, bottomLeft, bottomRight, topRight] = sprite.corners;
            Animation::ApplyAnimMaterial({});
            FGraphics::DrawTransformedQuad({}, {texture, {}, {1.0f, 1.0f}},
                                           {bottomLeft, topLeft, topRight, bottomRight}, 1.0f, 0.0f);
            Animation::RestoreAnimMaterial({});
        }
}

void DrawItem(const sRenderContext& context, const sGameItemReplayPacket& item)
{
    FGraphics::SetStencilValue(item.stencil);
    for (const Replay::sShadowRenderPacket& ghost : item.ghosts)
        DrawShadow(context, ghost);
    if (!IsDrawnByHolder(context.frame, item))
        DrawBody(context, item);
    DrawLightSources(context, item.itemId);
}

void DrawSplats(const sRenderContext& context, const Replay::sSplatReplayPacket& packet)
{
    FGraphics::SetBlendMode(FGraphics::BlendMode::Alpha);
    for (const Replay::sSplatRecord& splat : packet.splats)
        if (context.missing.FindImage(splat.bank, splat.image))
            FGraphics::DrawBankImageTransformed(splat.position, splat.scale, splat.rotation, splat.bank, splat.image,
                                                splat.alpha);
}

void DrawEffect(const sRenderContext& context, const Replay::sFXReplayPacket& effect)
{
    FGraphics::SetStencilValue(effect.stencil);
    FX::FXRenderContext walk(context.effectBatch, *effect.instance);
    walk.glyphSource = context.glyphSource;
    walk.placedTexts = effect.followsOwner ? context.placedTexts : nullptr;
    if (!effect.followsOwner)
        walk.textsOverItems = {context.placedTexts, context.lastPlacedTexts};
    walk.coveredAreas = context.coveredAreas;
    effect.instance->Render(walk);
    context.effectBatch.Flush();
}

} // namespace

void DrawRenderPacket(const sRenderContext& context, const Replay::cRenderableObjectPacket& packet)
{
    FGraphics::FlushBatch();
    FGraphics::SetSamplerState(0, FGraphics::LinearSampler(FGraphics::AddressMode::Clamp, FGraphics::Filter::Linear));
    if (const auto* item = packet.As<sGameItemReplayPacket>())
        DrawItem(context, *item);
    else if (const auto* shadow = packet.As<Replay::sShadowRenderPacket>())
        DrawShadow(context, *shadow);
    else if (const auto* splats = packet.As<Replay::sSplatReplayPacket>())
        DrawSplats(context, *splats);
    else if (const auto* effect = packet.As<Replay::sFXReplayPacket>())
        DrawEffect(context, *effect);
}

} // namespace Rendering
