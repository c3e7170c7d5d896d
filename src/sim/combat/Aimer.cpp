#include "sim/core/Aimer.h"

#include "animation/Animation.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/output/RenderPackets.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/Math.h"

#include <algorithm>
#include <optional>

namespace Sim
{
namespace
{

/// In the item's own frame, as the earlier aimers have bent it. Bypasses the state graph's cache, which may still hold
/// the pose of the last refresh.
std::optional<Matrix23> FindBone(const cGameItem& item, const sBoneRef& bone)
{
    const Animation::cAnimation* animation = item.GetCurrentAnim();
    if (!animation)
        return std::nullopt;
    const StateGraph::cStateGraphInstanceState& graph = *item.GetStateGraph();
    const auto frame =
        Animation::sAnimParams::AtTime(graph.GetStateAnim(), graph.GetTimeInState(), graph.GetStatePlaymode());
    Matrix23 transform;
    if (!animation->FindSymbolTransform(frame, bone.name, static_cast<int>(bone.skip), bone.slot,
                                        &item.GetRenderState().overrides, transform))
        return std::nullopt;
    return transform;
}

Matrix23 TurnAbout(Vect2 pivot, float angle)
{
    return Matrix23::Multiply(Matrix23::Translation(-pivot), Matrix23::Place(pivot, angle));
}

} // namespace

void UpdateAimer(const sAimer& aimer, cGameItem& item)
{
    const std::optional<Matrix23> aimBone = FindBone(item, aimer.aimBone);
    const std::optional<Matrix23> anchor = FindBone(item, aimer.anchorBone);
    Matrix23 toLocal;
    if (!aimBone || !anchor || aimer.aimBoneAxis == Vect2() || !item.GetCombat() ||
        !item.GetTransform().Invert(toLocal))
        return;

    const Vect2 wanted = toLocal.TransformVector(Vect2::FromAngle(item.GetCombat()->GetAimAngle()));
    float angle = Math::WrapAngle(wanted.Angle() - aimBone->TransformVector(aimer.aimBoneAxis).Angle());
    if (aimer.time > 0.0f)
        angle *= std::min(aimer.elapsed, aimer.time) / aimer.time;

    const Matrix23 turn = TurnAbout(anchor->GetTranslation(), angle);
    Animation::sSymbolOverrideTable& overrides = item.GetRenderState().overrides;
    overrides.Add(aimer.aimBone.name, aimer.aimBone.skip, turn);
    for (const sBoneRef& bone : aimer.bones)
        if (bone != aimer.aimBone && FindBone(item, bone))
            overrides.Add(bone.name, bone.skip, turn);
}

} // namespace Sim
