#include "sim/combat/TargetingDisplay.h"

#include "sim/combat/CombatAttributes.h"
#include "sim/combat/CombatQueries.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/output/SimExternalInterface.h"

#include <utility>

namespace Sim
{

const sTargetingAttributes& cTargetingDisplay::Attributes() const
{
    return targeting.GetTargetingAttributes();
}

SimExternalInterface& cTargetingDisplay::Presentation() const
{
    return Combat::GetPresentation(targeting.GetSimulation());
}

EffectId cTargetingDisplay::SpawnAt(const cResourceHandle& effect, const Matrix23& place, const cTagSet& tags) const
{
    sEffectSpawnParams params;
    params.effect = effect.GetId();
    params.attachment = place;
    params.tags = tags;
    params.layer = DrawLayer::Front;
    return effect.IsEmpty() ? kNoEffect : Presentation().SpawnEffect(params);
}

EffectId cTargetingDisplay::SpawnOn(const cResourceHandle& effect, const cGameItem& item, const sBodySpot& spot,
                                    const cTagSet& tags) const
{
    sEffectSpawnParams params;
    params.effect = effect.GetId();
    params.attachment = item.GetTransform();
    params.local = Matrix23::Translation(spot.offset);
    params.tags = tags;
    params.layer = DrawLayer::Front;
    params.ownerId = item.GetId();
    params.symbol = spot.symbol;
    params.follow = true;
    return effect.IsEmpty() ? kNoEffect : Presentation().SpawnEffect(params);
}

void cTargetingDisplay::Place(EffectId& id, const cResourceHandle& effect, const Matrix23& place) const
{
    if (id != kNoEffect)
        Presentation().SetEffectTransform(id, place);
    else if (!effect.IsEmpty())
    {
        sEffectSpawnParams params;
        params.effect = effect.GetId();
        params.attachment = place;
        params.layer = DrawLayer::Front;
        params.ownerId = targeting.GetItem().GetId();
        id = Presentation().SpawnEffect(params);
    }
}

void cTargetingDisplay::Stop(EffectId& id) const
{
    if (id != kNoEffect)
        Presentation().StopEffect(std::exchange(id, kNoEffect), true);
}

Matrix23 cTargetingDisplay::StandOn(Vect2 point, Vect2 normal)
{
    return normal.DiffersFrom({}) ? Matrix23::FromAxes(normal.Perpendicular(), normal, point)
                                  : Matrix23::Translation(point);
}

} // namespace Sim
