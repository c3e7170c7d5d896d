#include "fx/FXRenderContext.h"

#include "fx/FXInstance.h"
#include "fx/nodes/FXTransformerNode.h"

namespace FX
{

Matrix4 FXRenderContext::GetNodeTransform(float time) const
{
    return Matrix4::Multiply(ComposeTransformers(time), instance.GetTransformAt(time));
}

Vect2 FXRenderContext::TransformPoint(Vect2 point, float time) const
{
    return ComposeTransformers(time).TransformPoint2D(point);
}

Matrix4 FXRenderContext::ComposeTransformers(float time) const
{
    Matrix4 composed;
    for (const FXTransformerNode* node : transformers)
        composed = node->ComputeTransform(instance, composed, time);
    return composed;
}

} // namespace FX
