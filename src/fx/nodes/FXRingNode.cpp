#include "fx/nodes/FXRingNode.h"

#include "fx/FXMath.h"
#include "fx/FXRenderContext.h"

namespace FX
{
namespace
{

constexpr int kFewestSegments = 12;
constexpr int kMostSegments = 48;
constexpr float kRadiusPerDensity = 10.0f;

/// Clockwise from the top.
Vect3 DirectionAt(int segment, int segments)
{
    const float angle = float(segment) * Math::kTwoPi / float(segments);
    return {std::sin(angle), std::cos(angle), 0.0f};
}

} // namespace

bool FXRingNode::Load(FXLoadContext& context)
{
    const bool loaded = FXRenderNode::Load(context);
    BinaryReader& reader = context.reader;
    rotation = reader.Read<Vect3>();
    density = reader.ReadF32();
    ReadKeys(reader, radius);
    ReadKeys(reader, halfWidth);
    mapsEachSegment = reader.ReadBool();
    return loaded;
}

int FXRingNode::Render(FXRenderContext& context, float time) const
{
    const std::optional<float> fraction = GetFractionUnlessStopped(context, time);
    if (!fraction || textures.empty())
        return 0;

    const sLook look = LookAt(*fraction);
    const Matrix4 world = Matrix4::Multiply(MakeRotation(rotation), context.GetNodeTransform(time));
    const float inner = std::max(radius.ValueAt(*fraction) - halfWidth.ValueAt(*fraction), 0.0f);
    const float outer = std::max(radius.ValueAt(*fraction) + halfWidth.ValueAt(*fraction), 0.0f);
    context.bounds.Extend(AABB::FromCentre(Flatten(world.GetTranslation()), {outer, outer}));

    const int segments = ToCount(density * outer / kRadiusPerDensity, kFewestSegments, kMostSegments);
    const float uvPerUnit = outer > 0.0f ? 0.5f / outer : 0.0f;
    for (int segment = 0; segment < segments; ++segment)
    {
        const Vect3 from = DirectionAt(segment, segments);
        const Vect3 to = DirectionAt((segment + 1) % segments, segments);
        SpriteQuad quad = FGraphics::BuildQuad({look.colour, {}}, {from * inner, to * inner, to * outer, from * outer},
                                               {}, {1.0f, 1.0f}, look.parameters);
        for (SpriteQuad::sCorner& corner : quad.corners)
        {
            if (!mapsEachSegment)
                corner.uv = Flatten(corner.position) * uvPerUnit + Vect2{0.5f, 0.5f};
            corner.position = world.TransformPoint(corner.position);
        }
        textures.front()->AddToBatch(context.batch, quad, look.state);
    }
    return segments;
}

} // namespace FX
