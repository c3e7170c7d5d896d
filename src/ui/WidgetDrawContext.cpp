#include "rendering/device/Batches.h"
#include "rendering/device/Matrices.h"
#include "rendering/device/RenderState.h"
#include "ui/WidgetDrawing.h"
#include "ui/WidgetInstance.h"

#include <cmath>

namespace UI
{
namespace
{

using FGraphics::MatrixStack;

} // namespace

void UseSpriteBlend()
{
    FGraphics::SetBlendMode(FGraphics::BlendMode::Alpha);
    FGraphics::SetAlphaTest(false);
}

void WidgetDrawContext::Begin(const Replay::sReplayPacket* framePacket, float time, const Matrix4& view,
                              const Matrix4& projection)
{
    frameTime = time;
    packet = framePacket;
    matrices.assign(1, Matrix4{});
    FGraphics::PushMatrix(MatrixStack::View, view);
    FGraphics::PushMatrix(MatrixStack::Projection, projection);
    UseSpriteBlend();
}

void WidgetDrawContext::End()
{
    FGraphics::PopMatrix(MatrixStack::View);
    FGraphics::PopMatrix(MatrixStack::Projection);
}

void WidgetDrawContext::PushLocal(const Matrix4& local)
{
    matrices.push_back(Matrix4::Multiply(local, Top()));
}

void WidgetDrawContext::Pop()
{
    if (matrices.size() > 1)
        matrices.pop_back();
}

Matrix4 WidgetDrawContext::WorldOf(const WidgetInstance& instance) const
{
    return Matrix4::Multiply(instance.GetLocalMatrix(), Top());
}

Colour32 TintColour(const WidgetDrawContext& context, Colour32 colour)
{
    const auto tint = [](std::uint8_t c, std::uint8_t t) {
        return static_cast<std::uint8_t>(std::floor(double(c) / 255.0 * 255.0 * (double(t) / 255.0)));
    };
    const Colour32 by = context.tint;
    return {tint(colour.r, by.r), tint(colour.g, by.g), tint(colour.b, by.b), tint(colour.a, by.a)};
}

void GetPartTransform(const WidgetInstance& instance, const PartRegionList& regions, cHashedString part,
                      Matrix4& matrix, Vect2& size)
{
    matrix = instance.GetLocalMatrix();
    size = instance.GetSize();
    if (const PartRegion* region = FindPartRegion(regions, part))
    {
        matrix.m[3] += size.x * region->offset.x;
        matrix.m[7] += size.y * region->offset.y;
        size = size.MultiplyComponents(region->size);
    }
}

} // namespace UI
