#include "sim/combat/Aura.h"

#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "util/LuaObject.h"

namespace Sim
{

void sAuraDef::Load(const LuaObject& lua)
{
    lua.Get("radius", radius);
    lua.Get("offset", offset);
    lua.Get("hitsallies", hitsAllies);
    lua.Get("hitsenemies", hitsEnemies);
    lua.Get("hitsself", hitsSelf);
    lua.Get("healthrate", healthRate);
    lua.Get("enterevent", enterEvent);
    lua.Get("exitevent", exitEvent);
}

void cAura::SetActive(bool on)
{
    const bool stopping = active && !on;
    active = on;
    if (!stopping || !def.exitEvent)
        return;
    for (const ItemId id : members)
        if (cGameItem* member = owner->GetSimulation().FindGameItem(id))
            member->SendStateGraphEvent(def.exitEvent);
    members.clear();
}

void cAura::Update(float dt)
{
    if (!active)
        return;
    const Vect2 centre = owner->GetPosition() + owner->Forward(def.offset);
    for (cGameItem* item : owner->GetSimulation().GetRegistry().GetActiveItems())
    {
        if (!item->IsCharacter())
            continue;
        const bool inside = Affects(*item) && item->GetPosition().DistanceSq(centre) < def.radius * def.radius;
        SetInside(*item, inside);
        if (inside && item->GetCombat())
            item->GetCombat()->AddHealth(def.healthRate * dt);
    }
}

bool cAura::Affects(const cGameItem& character) const
{
    if (&character == owner && def.hitsSelf)
        return true;
    return character.State().team == owner->State().team ? def.hitsAllies : def.hitsEnemies;
}

void cAura::SetInside(cGameItem& character, bool inside)
{
    const bool changed = inside ? members.insert(character.GetId()).second : members.erase(character.GetId()) > 0;
    if (const cHashedString event = inside ? def.enterEvent : def.exitEvent; changed && event)
        character.SendStateGraphEvent(event);
}

} // namespace Sim
