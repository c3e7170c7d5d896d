#pragma once

#include "fx/nodes/TransformNodes.h"

namespace FX
{

/// Walks its children from the instance through all its points, on a staircase that is the same in every frame.
class FXPathTransformNode final : public FXTargetTransformNode
{
public:
    bool Load(FXLoadContext& context) override;
    Matrix4 ComputeTransform(const FXInstance& instance, const Matrix4& outer, float time) const override;

private:
    Vect3 EvaluatePath(std::span<const Vect2> points, Vect3 origin, float time, float fraction) const;

    float stepSize = 0.0f;
    float speed = 0.0f; ///< Without one, the walk takes the node's duration.
};

} // namespace FX
