#include "animation/RefAnim.h"

#include "animation/AnimationVisitor.h"
#include "util/Math.h"

#include <algorithm>

namespace Animation
{

std::uint16_t cRefAnim::GetCurrentFrame(const sAnimParams& params) const
{
    const sAnimLabel* label = params.label ? FindLabel(params.label) : nullptr;
    const std::uint16_t first = label ? label->firstFrame : 0;
    const std::uint16_t count = label ? label->frameCount : frameCount;
    if (count <= 1)
        return first;

    std::uint16_t offset = params.useTime ? ToFrameNumber(params.time * fps) : params.frame;
    if (params.useTime && params.playMode == PlayMode::Loop)
        offset %= count;
    return std::clamp(std::uint16_t(first + offset), first, std::uint16_t(first + count - 1));
}

bool cRefAnim::Evaluate(const sAnimParams& params, cAnimationVisitor& visitor) const
{
    const std::uint16_t frame = GetCurrentFrame(params);
    if (!visitor.BeginAnimation(params, frame, *this))
        return false;

    visitor.beingWalked[visitor.depth++] = this;
    const bool walked = std::all_of(layers.rbegin(), layers.rend(), [&](const sAnimLayer& layer) {
        return !visitor.AcceptLayer(*this, layer) || EvaluateLayer(layer, frame, params, visitor);
    });
    --visitor.depth;
    return walked && visitor.EndAnimation(params, *this);
}

bool cRefAnim::EvaluateLayer(const sAnimLayer& layer, std::uint16_t frame, const sAnimParams& params,
                             cAnimationVisitor& visitor) const
{
    const std::optional<std::uint32_t> index = FindKeyframe(layer, frame);
    if (!index)
        return true;

    sAnimParams child = params;
    if (!visitor.VisitKeyframe(params, child, GetTween(layer, *index, frame)))
        return false;

    const sKeyframe& keyframe = keyframes[*index];
    const cAnimation* symbol = FindItemAnimation(visitor.GetAnimSet(), keyframe.symbol);
    if (symbol && symbol->GetFrameCount() > 0 && visitor.CanEnter(*symbol))
    {
        child.frame = keyframe.GetSymbolFrame(frame - firstFrames[*index], symbol->GetFrameCount());
        child.useTime = false;
        child.label = {};
        if (!symbol->Evaluate(child, visitor))
            return false;
    }
    return visitor.EndKeyframe();
}

bool cRefAnim::FindSymbolTransform(const sAnimParams& params, cHashedString symbol, int occurrence,
                                   std::uint8_t material, const sSymbolOverrideTable* overrides,
                                   Matrix23& transform) const
{
    const auto placing = layersOfSymbol.find(symbol);
    if (placing == layersOfSymbol.end())
        return false;

    const std::uint16_t frame = GetCurrentFrame(params);
    int toSkip = occurrence;
    for (auto layerIndex = placing->second.rbegin(); layerIndex != placing->second.rend(); ++layerIndex)
    {
        const sAnimLayer& layer = layers[*layerIndex];
        const auto index = layer.material == material ? FindKeyframe(layer, frame) : std::nullopt;
        if (!index || keyframes[*index].symbol != symbol || toSkip-- > 0)
            continue;

        Matrix23 local = BuildTweenedKeyframeTransform(GetTween(layer, *index, frame));
        if (overrides && overrides->count > 0)
        {
            // Unlike a walk, this applies the overrides of the earlier occurrences too.
            sSymbolOverrideTable table = *overrides;
            for (int met = 0; met <= occurrence; ++met)
                ApplySymbolOverrides(symbol, local, table);
        }
        transform = Matrix23::Multiply(local, params.transform);
        return true;
    }
    return false;
}

std::optional<std::uint32_t> cRefAnim::FindKeyframe(const sAnimLayer& layer, std::uint16_t frame) const
{
    const auto begin = firstFrames.begin() + layer.firstKeyframe;
    const auto after = std::upper_bound(begin, begin + layer.keyframeCount, frame);
    if (after == begin)
        return std::nullopt;

    const auto index = std::uint32_t(after - firstFrames.begin() - 1);
    return frame < firstFrames[index] + keyframes[index].duration ? std::optional(index) : std::nullopt;
}

sTween cRefAnim::GetTween(const sAnimLayer& layer, std::uint32_t index, std::uint16_t frame) const
{
    const sKeyframe& keyframe = keyframes[index];
    const bool nextFollowsAtOnce = index + 1 < layer.firstKeyframe + layer.keyframeCount &&
                                   firstFrames[index + 1] == firstFrames[index] + keyframe.duration;
    if (!keyframe.motionTween || !nextFollowsAtOnce)
        return {keyframe};

    const float progress = float(frame - firstFrames[index]) / keyframe.duration;
    return {keyframe, &keyframes[index + 1], Math::Ease(progress, keyframe.ease)};
}

} // namespace Animation
