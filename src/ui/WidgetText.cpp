#include "rendering/device/Matrices.h"
#include "rendering/device/RenderState.h"
#include "rendering/text/TextRenderer.h"
#include "ui/TextStyle.h"
#include "ui/WidgetDrawing.h"
#include "util/Units.h"

namespace UI
{
namespace
{

using FGraphics::MatrixStack;

/// From screen units to the pixels of the reference screen, where texts are laid out.
constexpr Vect2 kPixels{kReferenceWidth, kReferenceHeight};

} // namespace

TextParams MakeTextParams(const TextStyle& style, Vect2 size)
{
    TextParams params;
    params.layout.horizontal = style.hAlign;
    params.layout.vertical = style.vAlign;
    params.layout.wrap = style.wrap;
    params.layout.font = style.font;
    params.layout.size = style.fontSize;
    params.layout.lineSpacing = style.lineSpacing;
    params.layout.colour = style.colour;
    params.box = size;
    params.leftInset = style.leftInset;
    params.rightInset = style.rightInset;
    return params;
}

namespace
{

TextLayoutParams LayoutInPixels(const TextParams& params)
{
    TextLayoutParams layout = params.layout;
    layout.box = {(params.box.x - params.leftInset - params.rightInset) * kPixels.x, params.box.y * kPixels.y};
    return layout;
}

Vect2 TextOrigin(const TextParams& params)
{
    return {(params.leftInset - params.box.x * 0.5f) * kPixels.x, params.box.y * 0.5f * kPixels.y};
}

} // namespace

void DrawText(std::wstring_view text, const TextParams& params)
{
    Matrix4 placement = params.transform;
    placement.m[3] *= kPixels.x;
    placement.m[7] *= kPixels.y;
    const Matrix4 toScreen = Matrix4().SetScale({1.0f / kPixels.x, 1.0f / kPixels.y, 1.0f});

    ITextRenderer& renderer = GetTextRenderer();
    renderer.Begin(false);
    UseSpriteBlend();
    FGraphics::SetDepthTest(false);
    FGraphics::SetDepthWrite(false);
    FGraphics::PushMatrix(MatrixStack::World, Matrix4::Multiply(placement, toScreen));
    renderer.DrawText(LayoutInPixels(params), TextOrigin(params), text);
    FGraphics::PopMatrix(MatrixStack::World);
    renderer.End(false);
}

} // namespace UI

namespace UI
{

Vect2 MeasureTextExtent(std::wstring_view text, const TextParams& params)
{
    return GetTextRenderer()
        .MeasureText(LayoutInPixels(params), text)
        .MultiplyComponents({1.0f / kPixels.x, 1.0f / kPixels.y});
}

} // namespace UI
