#include "presentation/scene/ScreenPasses.h"

#include "fx/peg/PEGInstanceLists.h"
#include "presentation/scene/RenderContext.h"
#include "rendering/device/Drawing.h"
#include "rendering/device/Matrices.h"
#include "rendering/device/RenderState.h"
#include "rendering/device/Textures.h"
#include "resources/TextureBankManager.h"
#include "util/Units.h"

namespace Rendering
{
namespace
{

using namespace FGraphics;

constexpr Vect2 kScreenSize{kReferenceWidth, kReferenceHeight};

Matrix4 ScreenView()
{
    return Matrix4::From2D(Matrix23::Translation(kScreenSize * -0.5f));
}

/// An overlay that names no image is its plain colour. False when it names one that is missing.
bool BindOverlayImage(const sRenderContext& context, const PEGEffectInstance& instance)
{
    const cHashedString bank = instance.GetParameter(PEGParameter::kTextureBank).AsHash();
    const cHashedString name = instance.GetParameter(PEGParameter::kTextureName).AsHash();
    const SubTexture* image = name ? TextureBankManager::Instance().FindSubTextureById(bank, name) : nullptr;
    if (image)
        BindImage(*image);
    else if (name)
        context.missing.Report("image", bank, name);
    else
        SetWhiteTexture();
    return image || !name;
}

void DrawOverlay(const sRenderContext& context, const PEGEffectInstance& instance, const PEGEmitter& emitter,
                 float time)
{
    if (const sValue mode = instance.GetParameter(PEGParameter::kBlendMode); mode.Is(ValueType::Integer))
        SetBlendMode(static_cast<BlendMode>(mode.AsInteger()));
    if (!BindOverlayImage(context, instance))
        return;
    Colour colour = kWhite;
    emitter.Sample(PEGCurve::kColour, time, colour);
    SetSamplerState(0, kLinearClamp);
    DrawRect({}, kScreenSize, colour);
}

} // namespace

Vect2 WorldToScreen(const Sim::sViewRect& camera, Vect2 point)
{
    return (point - camera.origin).MultiplyComponents({kScreenSize.x / camera.size.x, kScreenSize.y / camera.size.y});
}

Vect2 ScreenToWorld(const Sim::sViewRect& camera, Vect2 point)
{
    return camera.origin + camera.size.MultiplyComponents({point.x / kScreenSize.x, point.y / kScreenSize.y});
}

void DrawRadialBlurPass(const sRenderContext& context)
{
    if (!(context.settings.radialBlurAmount > 0.0f) && !GetRadialBlur().overridden)
        return;
    const Vect2 centre = WorldToScreen(context.camera, context.settings.radialBlurCentre);
    DrawRadialBlur({centre.x / kScreenSize.x, 1.0f - centre.y / kScreenSize.y}, context.settings.radialBlurAmount);
}

void DrawFullScreenOverlays(const sRenderContext& context)
{
    const cScopedMatrix view(MatrixStack::View, ScreenView());
    for (const PEGCategory category : sPEGFrameData::kOverlayCategories)
        ForEachEmitter(context.PegEffects(category), PEGEmitterKind::Overlay,
                       [&](const PEGEffectInstance& instance, const PEGEmitter& emitter, float time) {
                           DrawOverlay(context, instance, emitter, time);
                       });
}

void DrawFade(const sRenderContext& context)
{
    SetCurrentDepth(0.0f);
    const Colour32 colour = context.frame.fadeColour;
    if (colour.a == 0)
        return;
    const cScopedMatrix view(MatrixStack::View, ScreenView());
    const sTriangle triangles[] = {{{Vect2{}, {kScreenSize.x, 0.0f}, kScreenSize}, colour},
                                   {{Vect2{}, kScreenSize, {0.0f, kScreenSize.y}}, colour}};
    SetBlendMode(BlendMode::Alpha);
    DrawTriangles(triangles);
}

} // namespace Rendering
