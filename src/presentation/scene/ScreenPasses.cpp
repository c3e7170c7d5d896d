#include "presentation/scene/ScreenPasses.h"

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
