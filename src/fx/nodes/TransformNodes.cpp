#include "fx/nodes/TransformNodes.h"

#include "fx/FXFormat.h"
#include "fx/FXInstance.h"
#include "fx/FXMath.h"
#include "fx/FXRenderContext.h"

namespace FX
{

bool FXTransformNode::Load(FXLoadContext& context)
{
    for (FloatCurve* curve :
         {&position.x, &position.y, &position.z, &rotation.z, &rotation.x, &rotation.y, &scale.x, &scale.y, &scale.z})
        ReadKeys(context.reader, *curve);
    return FXTransformerNode::Load(context);
}

Matrix4 FXTransformNode::ComputeTransform(const FXInstance&, const Matrix4& outer, float time) const
{
    const std::optional<float> fraction = GetNodeFraction(time);
    if (!fraction)
        return outer;

    const Matrix4 local =
        Matrix4::Multiply(Matrix4().SetScale(scale.ValueAt(*fraction)), MakeRotation(rotation.ValueAt(*fraction)));
    return Matrix4::Multiply(Matrix4::Multiply(local, outer), Matrix4().SetTranslation(position.ValueAt(*fraction)));
}

bool FXTransform2DNode::Load(FXLoadContext& context)
{
    for (FloatCurve* curve : {&x, &y, &rotation})
        ReadKeys(context.reader, *curve);
    return FXTransformerNode::Load(context);
}

Matrix4 FXTransform2DNode::ComputeTransform(const FXInstance&, const Matrix4& outer, float time) const
{
    const std::optional<float> fraction = GetNodeFraction(time);
    if (!fraction)
        return outer;

    const Matrix23 local = Matrix23::Place({x.ValueAt(*fraction), y.ValueAt(*fraction)}, rotation.ValueAt(*fraction));
    return Matrix4::Multiply(Matrix4::From2D(local), outer);
}

bool FXCircularMovementNode::Load(FXLoadContext& context)
{
    radius = context.reader.ReadF32();
    period = context.reader.ReadF32();
    context.reader.ReadBool(); // Unused.
    reverse = context.reader.ReadBool();
    return FXTransformerNode::Load(context);
}

Matrix4 FXCircularMovementNode::ComputeTransform(const FXInstance&, const Matrix4& outer, float time) const
{
    const std::optional<float> fraction = GetNodeFraction(time);
    if (!fraction)
        return outer;

    const float seconds = duration * (reverse ? 1.0f - *fraction : *fraction);
    const float angle = period != 0.0f ? seconds * Math::kTwoPi / period : 0.0f;
    const Vect3 offset{radius * std::cos(angle), radius * std::sin(angle), 0.0f};
    return Matrix4::Multiply(Matrix4().SetTranslation(offset), outer);
}

int FXTargetTransformNode::Render(FXRenderContext& context, float time) const
{
    return context.instance.data.points.empty() ? 0 : FXTransformerNode::Render(context, time);
}

Matrix4 FXTargetTransformNode::ComputeTransform(const FXInstance& instance, const Matrix4&, float time) const
{
    const auto& points = instance.data.points;
    return points.empty() ? Matrix4() : PlaceInWorld(InPlane(points.back()), instance.GetTransformAt(time));
}

Matrix4 FXTargetTransformNode::PlaceInWorld(Vect3 position, Matrix4 instanceTransform)
{
    instanceTransform.Invert();
    return Matrix4::Multiply(Matrix4().SetTranslation(position), instanceTransform);
}

} // namespace FX
