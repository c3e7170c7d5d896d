#include "fx/nodes/FXBeamNode.h"

#include "fx/FXInstance.h"
#include "fx/FXMath.h"
#include "fx/FXRenderContext.h"
#include "rendering/device/RenderState.h"

namespace FX
{

bool FXBeamNode::Load(FXLoadContext& context)
{
    const bool loaded = FXRenderNode::Load(context);
    BinaryReader& reader = context.reader;
    ReadKeys(reader, startHalfWidth);
    ReadKeys(reader, endHalfWidth);
    ReadColourKeys(reader, startColour);
    ReadColourKeys(reader, endColour);
    subdivision = reader.ReadU32();
    textureScroll = reader.ReadVect2();
    textureOffset = reader.ReadVect2();
    shape = reader.Read<Shape>();
    if (context.version >= kVersionWithBeamWindow)
        visibleLength = reader.ReadF32();
    if (context.version >= kVersionWithSpeeds)
        travelSpeed = reader.ReadF32();
    return loaded;
}

int FXBeamNode::Render(FXRenderContext& context, float time) const
{
    const std::optional<float> fraction = GetNodeFraction(time);
    if (!fraction || textures.empty() || context.instance.data.points.empty())
        return 0;

    BuildPoints(context, time);
    if (visibleLength > 0.0f)
        ApplyWindow(time, *fraction);
    const auto repeats =
        std::ranges::unique(points, {}, [](const BeamPoint& point) { return Flatten(point.position); });
    points.erase(repeats.begin(), repeats.end());

    FGraphics::FlushBatch();
    if (textureScroll != Vect2{} || textureOffset != Vect2{})
        FGraphics::SetSamplerState(0, FGraphics::kLinearWrap);
    AddQuads(context, *fraction);
    context.batch.Flush();
    FGraphics::FlushBatch();
    return 0;
}

void FXBeamNode::BuildPoints(const FXRenderContext& context, float time) const
{
    auto moved = context.instance.data.points;
    for (Vect2& target : moved)
        target = context.TransformPoint(target, time);
    const std::span<const Vect2> targets(moved.data(), moved.size());
    const Vect3 origin = context.GetNodePosition(time);

    points.clear();
    if (shape == Shape::Curve)
        BuildCurve(origin, targets, static_cast<std::int32_t>(subdivision), points);
    else if (shape == Shape::Staircase)
        BuildStaircase(origin, targets, subdivision, points);
    else
        BuildStraight(origin, targets, subdivision, points);
}

void FXBeamNode::ApplyWindow(float time, float fraction) const
{
    if (!(travelSpeed > 0.0f))
        return CutWindow(points, fraction, visibleLength);
    float length = 1.0f;
    for (std::size_t index = 1; index < points.size(); ++index)
        length += (points[index].position - points[index - 1].position).Length();
    CutWindow(points, std::fmod(travelSpeed * time, length) / length, visibleLength / length);
}

Vect3 FXBeamNode::SideAt(std::size_t index) const
{
    const Vect2 here = Flatten(points[index].position);
    const Vect2 before = Flatten(points[index > 0 ? index - 1 : 0].position);
    const Vect2 after = Flatten(points[std::min(index + 1, points.size() - 1)].position);
    if (shape != Shape::Staircase || here == before || here == after)
        return NormalizedOr(InPlane((after - before).Perpendicular()), {});

    // A mitre keeps both legs of the corner at their full width.
    const Vect2 in = (here - before).Normalized();
    const Vect2 side = (in + (after - here).Normalized()).Perpendicular().Normalized();
    const float sine = std::abs(in.Cross(side));
    return sine > 0.0f ? InPlane(side / sine) : Vect3{};
}

void FXBeamNode::AddQuads(FXRenderContext& context, float fraction) const
{
    const sLook look = LookAt(fraction, 1.0f);
    const Vect2 uvMin = textureOffset + textureScroll * (fraction * duration);
    const Colour colours[] = {startColour.ValueAt(fraction) * look.colour, endColour.ValueAt(fraction) * look.colour};
    const float halfWidths[] = {startHalfWidth.ValueAt(fraction), endHalfWidth.ValueAt(fraction)};

    // The left and the right corner at a point.
    const auto edgesAt = [&](const BeamPoint& point, Vect3 side, float wholeV) {
        const float along = point.beamFraction;
        const Vect3 reach = side * Math::Lerp(halfWidths[0], halfWidths[1], along);
        const sColourTransform tint{Colour::Lerp(colours[0], colours[1], along) * Colour{1, 1, 1, point.alpha}, {}};
        const float v = uvMin.y + (point.textureFraction > 0.0f ? point.textureFraction : wholeV);
        return std::pair<SpriteQuad::sCorner, SpriteQuad::sCorner>{{point.position - reach, {uvMin.x, v}, tint},
                                                                   {point.position + reach, {uvMin.x + 1.0f, v}, tint}};
    };

    for (std::size_t index = 1; index < points.size(); ++index)
    {
        const Vect3 sides[] = {SideAt(index - 1), SideAt(index)};
        if (sides[0] == Vect3{} || sides[1] == Vect3{})
            continue;
        const auto [startLeft, startRight] = edgesAt(points[index - 1], sides[0], 0.0f);
        const auto [endLeft, endRight] = edgesAt(points[index], sides[1], 1.0f);
        const SpriteQuad quad{{startLeft, startRight, endRight, endLeft}, look.parameters};
        ExtendByQuad(context.bounds, quad);
        textures.front()->AddToBatch(context.batch, quad, look.state);
    }
}

} // namespace FX
