#include "fx/nodes/FXTrailNode.h"

#include "fx/FXMath.h"
#include "fx/FXRenderContext.h"

namespace FX
{
namespace
{

constexpr float kTimeStep = 0.01f;
constexpr float kLeastSpacing = 10.0f;
/// An old effect that has long stood still would otherwise be followed back to its birth in every frame.
constexpr int kMostSteps = 6000;

/// A line across the ribbon.
struct sRib
{
    Vect3 plus;
    Vect3 minus;
    Colour colour;
    bool hasDirection = false;
};

} // namespace

bool FXTrailNode::Load(FXLoadContext& context)
{
    const bool loaded = FXRenderNode::Load(context);
    BinaryReader& reader = context.reader;
    reader.ReadU32(); // Unused, as is the second curve.
    length = reader.ReadF32();
    ReadKeys(reader, widthOverLife);
    FloatCurve unused;
    ReadKeys(reader, unused);
    ReadColourKeys(reader, colourAlong);
    ReadKeys(reader, widthAlong);
    return loaded;
}

FXTrailNode::Points FXTrailNode::CollectPoints(const FXRenderContext& context, float time) const
{
    Points points(1, context.GetNodePosition(time));
    float remaining = length;
    float cursor = std::trunc(time / kTimeStep) * kTimeStep;
    for (int step = 0; step < kMostSteps && remaining > 0.0f && (cursor -= kTimeStep) >= 0.0f; ++step)
    {
        const Vect3 stride = context.GetNodePosition(cursor) - points.back();
        const float distance = stride.Length();
        if (!(distance >= kLeastSpacing))
            continue;
        points.push_back(points.back() + stride * std::min(remaining / distance, 1.0f));
        remaining -= distance;
    }
    return points;
}

int FXTrailNode::Render(FXRenderContext& context, float time) const
{
    const std::optional<float> fraction = GetNodeFraction(time);
    if (!fraction || textures.empty())
        return 0;

    const sLook look = LookAt(*fraction);
    const float halfWidth = widthOverLife.ValueAt(*fraction, 1.0f) / 2.0f;
    const Points points = CollectPoints(context, time);
    const auto ribAt = [&](std::size_t index) {
        const float along = float(index) / float(points.size());
        const Vect3 heading = points[std::min(index + 1, points.size() - 1)] - points[index > 0 ? index - 1 : 0];
        const Vect3 side = NormalizedOr(Cross(heading, {0.0f, 0.0f, 1.0f}), {});
        const Vect3 reach = side * (halfWidth * widthAlong.ValueAt(along, 1.0f));
        return sRib{points[index] + reach, points[index] - reach,
                    Colour::FromBytes((colourAlong.ValueAt(along) * look.colour).ToBytes()), side != Vect3{}};
    };

    sRib previous = ribAt(0);
    for (std::size_t index = 1; index < points.size(); ++index)
    {
        const sRib rib = ribAt(index);
        SpriteQuad quad = FGraphics::BuildQuad({rib.colour, {}}, {rib.plus, rib.minus, previous.minus, previous.plus},
                                               {}, {1.0f, 1.0f}, look.parameters);
        quad.corners[2].colour.multiply = quad.corners[3].colour.multiply = previous.colour;
        if (rib.hasDirection && previous.hasDirection)
        {
            ExtendByQuad(context.bounds, quad);
            textures.front()->DrawQuad(quad, look.state);
        }
        previous = rib;
    }
    return static_cast<int>(points.size());
}

} // namespace FX
