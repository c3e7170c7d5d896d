#include "sim/ai/AIAttributes.h"
#include "sim/ai/Brain.h"
#include "sim/ai/SurfaceQueries.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/output/EffectSpawnParams.h"
#include "sim/output/SimExternalInterface.h"
#include "sim/physics/PhysicsComponent.h"

#include <cmath>

namespace AI
{
namespace
{
/// An interest urgent enough to distract from a target does so only for this long.
constexpr float kUrgentInterestSeconds = 1.0f;
} // namespace

Interest& cBrain::InsertInterest(const Interest& interest)
{
    Interest& stored = interests.Insert(interest);
    const auto ground = ProjectToGround(*GetSimulation().GetPhysicsWorld(), stored.position);
    stored.groundEdge = ground ? ground->edge : Physics::sEdgeRef{};
    stored.time = GetAIAttributes().forgetInterest.Draw(GetSimulation().GetRandom());
    return stored;
}

void cBrain::AddInterest(std::uint32_t priority, cHashedString type, cHashedString sense, Vect2 position,
                         std::int32_t sourceItemId, std::int32_t stimulusId)
{
    Interest interest;
    interest.priority = priority;
    interest.type = type;
    interest.sense = sense;
    interest.position = position;
    interest.sourceItemId = sourceItemId;
    interest.stimulusId = stimulusId;
    InsertInterest(interest);
}

void cBrain::AddInterestAt(std::int32_t sourceItemId, Vect2 position)
{
    AddInterest(0, {}, {}, position, sourceItemId);
}

void cBrain::MarkCurrentInterestInvestigated()
{
    if (Interest* current = interests.GetCurrent())
        current->investigated = true;
}

void cBrain::SetCurrentInterestPriority(std::uint32_t priority)
{
    if (Interest* current = interests.GetCurrent())
        current->priority = priority;
}

void cBrain::UpdateInterests(float elapsed)
{
    const std::int32_t previousId = interests.GetCurrentId();
    const bool wasFacing = IsFacingCurrentInterest();
    const bool isNews = interests.Update(elapsed);

    const Interest* current = interests.GetCurrent();
    if (GetTarget() && (!current || current->priority < GetAIAttributes().targetPriority))
        interests.Clear();

    if (interests.GetCurrentId() == previousId)
        return;
    if (interests.GetCurrent())
        AnnounceInterest(isNews || IsFacingCurrentInterest() != wasFacing);
    else
    {
        SendEvent("onforgotinterest"_hash);
        ShowInterestMarker(false);
    }
}

void cBrain::AnnounceInterest(bool isNews)
{
    if (Interest& current = *interests.GetCurrent(); current.priority >= GetAIAttributes().targetPriority)
        current.time = kUrgentInterestSeconds;
    SendEvent(isNews ? "onnewinterest"_hash : "onextendinterest"_hash);
    if (!GetSimulation().IsLevelModeSet())
        ShowInterestMarker(true);
}

void cBrain::ClearInterests()
{
    interests.Clear();
    ShowInterestMarker(false);
}

void cBrain::ShowInterestMarker(bool show)
{
    SimExternalInterface* presentation = GetSimulation().GetExternalInterface();
    if (!presentation)
        return;
    if (!show)
    {
        if (markerEffectId != Sim::kNoEffect)
            presentation->StopEffect(markerEffectId, true);
        markerEffectId = Sim::kNoEffect;
        return;
    }

    const Matrix23 place = Matrix23::Translation(interests.GetCurrent()->position);
    const Sim::cResourceHandle& effect = GetAIAttributes().interestMarkerEffect;
    if (markerEffectId == Sim::kNoEffect && !effect.IsEmpty())
    {
        Sim::sEffectSpawnParams params;
        params.effect = effect.GetId();
        params.attachment = place;
        markerEffectId = presentation->SpawnEffect(params);
    }
    if (markerEffectId != Sim::kNoEffect)
        presentation->SetEffectTransform(markerEffectId, place);
}

bool cBrain::IsFacingCurrentInterest() const
{
    return GetCurrentInterest() && GetItem().IsFacing(GetCurrentInterest()->position);
}

bool cBrain::CanSeeInterestSource() const
{
    const Interest* current = GetCurrentInterest();
    Sim::cGameItem* source = current ? GetSimulation().FindGameItem(current->sourceItemId) : nullptr;
    return source && CanSee(senses, *source, false, true);
}

float cBrain::GetAngleToInterest() const
{
    return GetCurrentInterest() ? GetAngleTo(GetCurrentInterest()->position) : 0.0f;
}

float cBrain::GetInterestElevation() const
{
    if (!GetCurrentInterest() || !GetItem().GetPhysics())
        return 0.0f;
    const Vect2 offset = GetCurrentInterest()->position - GetItem().GetPhysics()->GetGroundContactPoint();
    return Vect2{std::abs(offset.x), offset.y}.Angle();
}

Vect2 cBrain::GetFocusPosition() const
{
    return !GetTarget() && GetCurrentInterest() ? GetCurrentInterest()->position : GetTargetPosition();
}

float cBrain::GetAngleToFocus() const
{
    return GetTarget() ? GetAngleToTarget() : GetAngleToInterest();
}
} // namespace AI
