#include "fx/nodes/FXBillboardNode.h"

#include "fx/FXMath.h"
#include "fx/FXRenderContext.h"

namespace FX
{
namespace
{

using Facing = FXBillboardNode::Facing;

struct sAxes
{
    Vect3 right;
    Vect3 up;
};

sAxes TurnedAbout(Vect3 axis, Vect3 up)
{
    up = NormalizedOr(up, {});
    return {Cross(up, axis), up};
}

sAxes AxesOf(Facing facing, const Matrix4& world)
{
    const float* m = world.m;
    switch (facing)
    {
    case Facing::AboutX:
        return TurnedAbout({1.0f, 0.0f, 0.0f}, {0.0f, m[6], m[10]});
    case Facing::AboutY:
        return TurnedAbout({0.0f, 1.0f, 0.0f}, {m[2], 0.0f, m[10]});
    case Facing::AboutZ:
        return TurnedAbout({0.0f, 0.0f, 1.0f}, {m[0], m[4], 0.0f});
    default:
        return {{m[0], m[4], m[8]}, {m[1], m[5], m[9]}};
    }
}

} // namespace

bool FXBillboardNode::Load(FXLoadContext& context)
{
    const bool loaded = FXRenderNode::Load(context);
    facing = context.reader.Read<Facing>();
    FloatProperty unused;
    for (FloatProperty* property : {&width, &height, &unused, &unused})
        property->Load(context.reader);
    return loaded;
}

int FXBillboardNode::Render(FXRenderContext& context, float time) const
{
    const std::optional<float> fraction = GetFractionUnlessStopped(context, time);
    if (!fraction || textures.empty() || facing == Facing::None)
        return 0;

    const sLook look = LookAt(*fraction);
    const SpriteQuad quad = BuildQuad(*fraction, context.GetNodeTransform(time), look);
    ExtendByQuad(context.bounds, quad);
    ApplyDrawState(look.state);
    BindTextures();
    FGraphics::DrawQuad(look.state.shader, look.state.technique, quad);
    return 1;
}

SpriteQuad FXBillboardNode::BuildQuad(float fraction, const Matrix4& world, const sLook& look) const
{
    const sAxes axes = AxesOf(facing, world);
    const Vect3 right = axes.right * (width.ValueAt(fraction, 1.0f) / 2.0f);
    const Vect3 up = axes.up * (height.ValueAt(fraction, 1.0f) / 2.0f);
    const Vect3 centre = world.GetTranslation();
    return FGraphics::BuildQuad({look.colour, {}},
                                {centre + up - right, centre + up + right, centre - up + right, centre - up - right},
                                {}, {1.0f, 1.0f}, look.parameters);
}

} // namespace FX
