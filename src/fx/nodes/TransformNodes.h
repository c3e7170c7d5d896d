#pragma once

#include "fx/nodes/FXTransformerNode.h"
#include "util/Curve.h"

namespace FX
{

/// Scales, turns and moves in three dimensions. An empty curve is 0, a scale's too, and the position is an offset
/// that outer transformers neither turn nor scale.
class FXTransformNode final : public FXTransformerNode
{
public:
    bool Load(FXLoadContext& context) override;
    Matrix4 ComputeTransform(const FXInstance& instance, const Matrix4& outer, float time) const override;

private:
    struct sVectorCurve
    {
        Vect3 ValueAt(float time) const { return {x.ValueAt(time), y.ValueAt(time), z.ValueAt(time)}; }

        FloatCurve x, y, z;
    };

    sVectorCurve position;
    sVectorCurve rotation;
    sVectorCurve scale;
};

/// Turns and moves in the plane.
class FXTransform2DNode final : public FXTransformerNode
{
public:
    bool Load(FXLoadContext& context) override;
    Matrix4 ComputeTransform(const FXInstance& instance, const Matrix4& outer, float time) const override;

private:
    FloatCurve x, y, rotation;
};

/// Carries its children round a circle without turning them.
class FXCircularMovementNode final : public FXTransformerNode
{
public:
    bool Load(FXLoadContext& context) override;
    Matrix4 ComputeTransform(const FXInstance& instance, const Matrix4& outer, float time) const override;

private:
    float radius = 10.0f;
    float period = 5.0f; ///< Seconds for one turn.
    bool reverse = false;
};

/// Puts its children on the instance's last point, whatever lies round it; without points it draws nothing.
class FXTargetTransformNode : public FXTransformerNode
{
public:
    int Render(FXRenderContext& context, float time) const override;
    Matrix4 ComputeTransform(const FXInstance& instance, const Matrix4& outer, float time) const override;

protected:
    /// What ends up at `position` once the instance's transform has been applied to it.
    static Matrix4 PlaceInWorld(Vect3 position, Matrix4 instanceTransform);
};

} // namespace FX
