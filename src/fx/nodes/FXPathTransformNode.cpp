#include "fx/nodes/FXPathTransformNode.h"

#include "fx/FXFormat.h"
#include "fx/FXInstance.h"
#include "fx/FXMath.h"
#include "fx/nodes/Staircase.h"

namespace FX
{
namespace
{

float MeasurePath(Vect3 from, std::span<const Vect2> points)
{
    float length = 0.0f;
    for (const Vect2 point : points)
        length += ManhattanDistance(std::exchange(from, InPlane(point)), InPlane(point));
    return length;
}

/// The point that lies `distance` along the staircase of one segment.
Vect3 SubdividePathSegment(float stepSize, Vect3 from, Vect3 to, float distance)
{
    Vect3 position = from;
    const auto tryLeg = [&](Vect3 legStart, Vect3 legEnd) {
        const float first = ManhattanDistance(from, legStart);
        const float last = ManhattanDistance(from, legEnd);
        if (first <= distance && distance <= last)
            position = last > first ? Vect3::Lerp(legStart, legEnd, (distance - first) / (last - first)) : legStart;
    };

    cRandom random;
    SubdivideStep(random, stepSize, from, to, [&](Vect3 stepStart, Vect3 corner, Vect3 stepEnd) {
        tryLeg(stepStart, corner);
        tryLeg(corner, stepEnd);
    });
    return position;
}

} // namespace

bool FXPathTransformNode::Load(FXLoadContext& context)
{
    stepSize = context.reader.ReadF32();
    if (context.version >= kVersionWithSpeeds)
        speed = context.reader.ReadF32();
    return FXTransformerNode::Load(context);
}

Matrix4 FXPathTransformNode::ComputeTransform(const FXInstance& instance, const Matrix4&, float time) const
{
    const std::span<const Vect2> points(instance.data.points.data(), instance.data.points.size());
    const std::optional<float> fraction = GetNodeFraction(time);
    if (points.empty() || !fraction)
        return {};

    const Matrix4 placement = instance.GetTransformAt(time);
    return PlaceInWorld(EvaluatePath(points, placement.GetTranslation(), time, *fraction), placement);
}

Vect3 FXPathTransformNode::EvaluatePath(std::span<const Vect2> points, Vect3 origin, float time, float fraction) const
{
    const float pathLength = MeasurePath(origin, points);
    const float distance = speed > 0.0f ? std::fmod(speed * time, pathLength) : pathLength * fraction;

    float walked = 0.0f;
    Vect3 from = origin;
    for (const Vect2 point : points)
    {
        const Vect3 to = InPlane(point);
        const float length = ManhattanDistance(from, to);
        if (distance <= walked + length)
            return SubdividePathSegment(stepSize, from, to, std::min(distance - walked, length));
        walked += length;
        from = to;
    }
    return origin;
}

} // namespace FX
