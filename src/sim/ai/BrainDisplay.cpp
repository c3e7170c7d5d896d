#include "sim/ai/Brain.h"
#include "sim/ai/SquadManager.h"
#include "sim/ai/behaviours/PathfindingBehaviour.h"
#include "sim/ai/graph/BehaviourGraphInstanceState.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/output/ReplayPacket.h"
#include "sim/perception/LightVolume.h"
#include "util/Math.h"
#include "util/StringUtil.h"
#include "util/Units.h"

#include <algorithm>

namespace AI
{
namespace
{
void AppendBearing(cStringBuilder& text, float angle, float distance)
{
    text.AppendFloat(Math::Degrees(angle)).Append(" Dist: ").AppendFloat(distance / kUnitsPerCell).Append(" tiles");
    text.Append("\n");
}

void AppendTarget(cStringBuilder& text, const cBrain& brain)
{
    const sTargetRecord& target = brain.GetTargetRecord();
    if (target.targetId == sTargetRecord::kNoTarget)
        text.Append("Target: None");
    else
    {
        text.Append("Target: ").AppendInt(target.targetId);
        text.Append(" Lose: ").AppendFloat(std::max(target.loseTime - target.unseenTime, 0.0f));
        text.Append(" Forget: ").AppendFloat(std::max(target.forgetTime - target.unseenTime, 0.0f));
    }
    text.Append("\nAI priority ").AppendFloat(brain.GetAIPriority()).Append("\n");
    if (brain.GetTarget())
        AppendBearing(text.Append("Angle To Target: "), brain.GetAngleToTarget(), brain.GetDistanceToTarget());
}

void AppendInterests(cStringBuilder& text, const cBrain& brain, const cInterestList& interests)
{
    if (interests.GetCount() == 0)
        return;
    text.Append("Interests: ").AppendInt(static_cast<int>(interests.GetCount()));
    const Interest* current = interests.GetCurrent();
    if (!current)
    {
        text.Append("\n");
        return;
    }

    text.Append(" Current: ").AppendInt(current->id).Append(" (source ").AppendInt(current->stimulusId);
    text.Append(", type [").Append("UNK").Append("], sense [").Append("UNK");
    text.Append("], priority ").AppendInt(static_cast<int>(current->priority));
    text.Append(", time ").AppendFloat(interests.GetTimeWithCurrent()).Append(")\n");
    AppendBearing(text.Append("Angle To Interest: "), brain.GetAngleToInterest(),
                  brain.GetItem().GetPosition().Distance(current->position));
}
} // namespace

void cBrain::AddRenderPackets(Replay::sReplayPacket& frame, Replay::sGameItemReplayPacket&)
{
    if (GetSimulation().IsLevelModeSet())
        return;
    // Each cone is copied: drawing must not move the one that the senses use. A drawn cone stops at walls and floors
    // as lamplight does, so that the picture shows only what the guard can see.
    for (sSenseCone cone : senses.cones)
    {
        if (!cone.rendered || cone.shape != ConeShape::Arc)
            continue;
        cone.GetFrame(GetItem());
        coneVolume->Build(cone.MakeRenderCone(), GetSimulation(), frame.visionCones);
    }
}

void cBrain::AppendDebugText(cStringBuilder& text) const
{
    if (activity.graph || activity.vision || activity.sensors)
    {
        text.Append("BRAIN ").Append(activity.graph ? "BG," : "").Append(activity.vision ? "VIS," : "");
        text.Append(activity.sensors ? "SENSORS," : "").Append("\n");
    }
    else
        text.Append("BRAIN |FFFF00FFDORMANT|FFFFFFFF\n");

    graph->AppendDebugText(text);
    text.Append("Alertness: ").Append(GetAlertLevelName(alertLevel)).Append("\n");
    AppendTarget(text, *this);
    if (SquadManager* squads = GetSimulation().GetSquadManager())
        squads->AppendDebugText(GetItem().GetId(), text);
    AppendInterests(text, *this, interests);
    pathFollower->Describe(text);
    text.Append("\n");
}
} // namespace AI
