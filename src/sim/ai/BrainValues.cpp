#include "sim/ai/Brain.h"
#include "sim/ai/SquadManager.h"
#include "sim/ai/behaviours/PathfindingBehaviour.h"
#include "sim/ai/graph/BehaviourGraphInstanceState.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/perception/LightManager.h"
#include "sim/perception/SensoryManager.h"
#include "sim/perception/StealthComponent.h"
#include "sim/physics/PhysicsComponent.h"

namespace AI
{
namespace
{
constexpr cHashedString kTargetIsReachable{0x4407438D};
constexpr cHashedString kInterestSourceIsLive{0x888CB88F};
constexpr cHashedString kCanSeeInterestSource{0x9F64BBB6};
constexpr cHashedString kTerrorGroupCount{0x8D2AD2F4};
constexpr cHashedString kHasPath{0xF3372EBE};
constexpr cHashedString kSquadRoleQuery{0xE39C5F12};
constexpr cHashedString kSightPassesVents{0xA8FEE425};

bool IsStimulusLive(const Interest& interest, Sim::cSensoryManager* stimuli)
{
    const Sim::sInterestSource* source =
        stimuli ? stimuli->FindInterestSource(static_cast<std::uint32_t>(interest.stimulusId)) : nullptr;
    return source && source->state != Sim::InterestSourceState::Removed;
}
} // namespace

bool cBrain::GetValue(cHashedString key, sValue& out) const
{
    for (const auto lookUp :
         {&cBrain::GetTargetValue, &cBrain::GetInterestValue, &cBrain::GetFocusValue, &cBrain::GetOwnValue})
    {
        if (const sValue value = (this->*lookUp)(key); !value.Is(ValueType::None))
        {
            out = value;
            return true;
        }
    }
    return false;
}

sValue cBrain::GetTargetValue(cHashedString key) const
{
    Sim::cGameItem* item = GetTarget();
    switch (key.value)
    {
    case ("hastarget"_hash).value:
        return sValue(item != nullptr);
    case ("targetislost"_hash).value:
        return sValue(IsTargetLost());
    case ("targetnotlost"_hash).value:
        return sValue(!IsTargetLost());
    case ("canseetarget"_hash).value:
        return sValue(CanSeeTarget());
    case ("haslineofsighttotarget"_hash).value:
        return sValue(item && target.unseenTime == 0.0f);
    case ("targetinvision"_hash).value:
        return sValue(item && CanSee(senses, *item, false, true));
    case ("targetinrange"_hash).value:
        return sValue(item && item->GetCombat() && IsPointInAttackRange(item->GetCombat()->GetTargetPoint()));
    case ("targetishiding"_hash).value:
        return sValue(item && item->GetStealth() && item->GetStealth()->IsHidden());
    case ("facingtarget"_hash).value:
        return sValue(item && GetItem().IsFacing(target.lost ? target.lastKnownPosition : item->GetPosition()));
    case ("targetfacingme"_hash).value:
        return sValue(item && item->IsFacing(GetItem().GetPosition()));
    case ("distancetotarget"_hash).value:
        return sValue(GetDistanceToTarget());
    case ("angletotarget"_hash).value:
        return sValue(GetAngleToTarget());
    case kTargetIsReachable.value:
        return sValue(IsLastKnownPositionReachable());
    default:
        return {};
    }
}

sValue cBrain::GetInterestValue(cHashedString key) const
{
    const Interest* interest = GetCurrentInterest();
    switch (key.value)
    {
    case ("hasinterest"_hash).value:
        return sValue(interest != nullptr);
    case ("interestpriority"_hash).value:
        return interest ? sValue(interest->priority) : sValue(std::int32_t{0});
    case ("distancetointerest"_hash).value:
        return sValue(interest ? GetItem().GetPosition().Distance(interest->position) : 0.0f);
    case ("facinginterest"_hash).value:
        return sValue(IsFacingCurrentInterest());
    case ("haslineofsighttointerest"_hash).value:
        return sValue(interest && IsPointVisible(interest->position));
    case ("angletointerest"_hash).value:
        return sValue(GetAngleToInterest());
    case ("supportangletointerest"_hash).value:
        return sValue(GetInterestElevation());
    case kInterestSourceIsLive.value:
        return sValue(interest && IsStimulusLive(*interest, GetSimulation().GetSensoryManager()));
    case kCanSeeInterestSource.value:
        return sValue(CanSeeInterestSource());
    default:
        return {};
    }
}

sValue cBrain::GetFocusValue(cHashedString key) const
{
    switch (key.value)
    {
    case ("hasfocus"_hash).value:
        return sValue(HasFocus());
    case ("distancetofocus"_hash).value:
        return sValue(GetItem().GetPosition().Distance(GetFocusPosition()));
    case ("angletofocus"_hash).value:
        return sValue(GetAngleToFocus());
    case ("facingfocus"_hash).value:
        return sValue(HasFocus() && GetItem().IsFacing(GetFocusPosition()));
    case ("haslineofsighttofocus"_hash).value:
        return sValue((GetTarget() && target.unseenTime == 0.0f) ||
                      (GetCurrentInterest() && IsPointVisible(GetCurrentInterest()->position)));
    case ("focusislit"_hash).value:
        if (const Sim::cLightManager* lights = GetSimulation().GetLightManager(); lights && HasFocus())
            return sValue(static_cast<std::int32_t>(lights->IsLit(GetFocusPosition())));
        return sValue(false);
    default:
        return {};
    }
}

sValue cBrain::GetOwnValue(cHashedString key) const
{
    const Sim::cSimulation& simulation = GetSimulation();
    switch (key.value)
    {
    case ("behaviourtime"_hash).value:
        return sValue(graph->GetTimeInState());
    case ("hasjumptarget"_hash).value:
        return sValue(jumpRequest.has_value());
    case kHasPath.value:
        return sValue(pathFollower->HasUsablePath());
    case ("alarmraised"_hash).value:
        return sValue(simulation.GetSensoryManager() && simulation.GetSensoryManager()->IsAlarmRaised());
    case ("interrorgroup"_hash).value:
        return sValue(GetTerrorGroup().has_value());
    case kTerrorGroupCount.value:
        if (const std::optional<std::uint32_t> group = GetTerrorGroup())
            return sValue(static_cast<float>(simulation.GetSensoryManager()->GetAlertGroupCount(*group)));
        return sValue(0.0f);
    case ("distancetoplayer"_hash).value:
        if (const Sim::cGameItem* player = simulation.GetPlayerItem())
            return sValue(GetItem().GetPosition().Distance(player->GetPosition()));
        return sValue(0.0f);
    case ("squadmembercount"_hash).value: {
        SquadManager* squads = simulation.GetSquadManager();
        const sSquad* squad = squads ? squads->FindSquad(GetItem().GetId()) : nullptr;
        return sValue(squad ? static_cast<float>(squad->members.size()) : 1.0f);
    }
    default:
        return {};
    }
}

bool cBrain::QueryBool(cHashedString key, cHashedString argument, bool& out) const
{
    switch (key.value)
    {
    case ("aibehaviourtag"_hash).value:
        out = graph->GetBehaviourTags().Contains(argument);
        return true;
    case ("aistatetag"_hash).value:
        out = graph->HasTag(argument);
        return true;
    case ("aiinterestsensetag"_hash).value:
        out = GetCurrentInterest() && GetCurrentInterest()->sense == argument;
        return true;
    case ("aiinterestsourcetag"_hash).value:
        out = GetCurrentInterest() && GetCurrentInterest()->type == argument;
        return true;
    case ("aialertleveltag"_hash).value:
        out = alertLevel == AlertLevelFromHash(argument);
        return true;
    case kSquadRoleQuery.value: {
        SquadManager* squads = GetSimulation().GetSquadManager();
        out = squads && cHashedString(GetSquadRoleName(squads->GetRole(GetItem().GetId()))) == argument;
        return true;
    }
    default:
        return false;
    }
}

bool cBrain::SetValue(cHashedString key, const sValue& value)
{
    if (key == kSightPassesVents)
    {
        senses.sightPassesVents = value.AsBool();
        return true;
    }
    if (key != "visiononewaybehaviour"_hash)
        return false;

    const Sim::OcclusionMode mode = Sim::OcclusionModeFromName(value.AsHash()).value_or(Sim::OcclusionMode::Default);
    if (mode == Sim::OcclusionMode::Default)
        return false;
    senses.defaultOneWays = mode;
    return true;
}
} // namespace AI
