#include "fx/nodes/FXAnimNode.h"

#include "animation/AnimationManager.h"
#include "animation/GeometryVisitors.h"
#include "fx/AnimFXRenderer.h"
#include "fx/FXMath.h"
#include "fx/FXRenderContext.h"
#include "util/Log.h"

namespace FX
{

bool FXAnimNode::Load(FXLoadContext& context)
{
    bool loaded = FXRenderNode::Load(context);
    BinaryReader& reader = context.reader;
    ReadKeys(reader, scaleX);
    ReadKeys(reader, scaleY);
    const std::string_view canim = ReadName(reader);
    canimId = cHashedString(canim);
    animationName = cHashedString(ReadName(reader));
    if (!canim.empty())
        loaded &= LoadCanim(canim);
    for (std::uint32_t left = reader.ReadCount(); left > 0; --left)
        if (const std::string_view extra = ReadName(reader); reader.Ok())
            loaded &= LoadCanim(extra);
    return loaded;
}

bool FXAnimNode::LoadCanim(std::string_view name)
{
    if (canims.Add(name, canimId))
        return true;
    LogInfo(LogChannel::Game, "Could not load fx canim file: %s", std::string(name).c_str());
    return false;
}

int FXAnimNode::Render(FXRenderContext& context, float time) const
{
    const std::optional<float> fraction = GetFractionUnlessStopped(context, time);
    if (!fraction)
        return 0;
    const Animation::cAnimation* animation =
        Animation::cAnimationManager::Instance().FindAnimation(canimId, animationName);
    if (!animation || animation->GetFrameCount() == 0)
    {
        if (context.logMissingAnimations)
            LogInfo(LogChannel::Game, "FXAnimNode::Render -- anim 0x%0X with name %s has %u frames",
                    animation ? animationName.value : 0u, "UNK", 0u);
        return 0;
    }

    const sLook look = LookAt(*fraction);
    const Matrix23 scale = Matrix23::Scale({scaleX.ValueAt(*fraction, 1.0f), scaleY.ValueAt(*fraction, 1.0f)});
    Animation::sAnimParams params =
        Animation::sAnimParams::AtTime({}, duration * *fraction, Animation::PlayMode::Once,
                                       Matrix23::Multiply(scale, context.GetNodeTransform(time).To2D()));
    params.colour.multiply = look.colour;
    params.bloom = look.parameters.x;
    params.toWhite = look.parameters.y;
    if (context.collectBounds)
        ExtendByCorners(context.bounds, Animation::GetAnimationBounds(*animation, canims.GetLookupKey()),
                        params.transform);

    Animation::cAnimFXRenderer renderer({.lookupKey = canims.GetLookupKey(), .fallbackCanim = canimId},
                                        look.state.technique);
    animation->Evaluate(params, renderer);
    return 0;
}

} // namespace FX
