#pragma once

#include "sim/core/SimEvent.h"
#include "util/TagSet.h"

#include <cstdint>

namespace Sim
{

/// An event that is nothing but a name.
class cGenericEvent : public cSimEvent
{
public:
    static constexpr cHashedString kType = "ongeneric"_hash;

    cGenericEvent(cSimulation& simulation, ItemId itemId, Vect2 position, cHashedString event)
        : cSimEvent(simulation, itemId, position), event(event)
    {
    }
    cHashedString GetType() const override { return kType; }

    cHashedString event;
};

enum class DeathCause : std::uint32_t
{
    Damage = 0,
    FellOutOfLevel = 2,
    HealthRanOut = 4,
};

class cDeathEvent : public cSimEvent
{
public:
    static constexpr cHashedString kType = "ondeath"_hash;

    cDeathEvent(cSimulation& simulation, ItemId itemId, Vect2 position, DeathCause cause, ItemId killerId)
        : cSimEvent(simulation, itemId, position), cause(cause), killerId(killerId)
    {
    }
    cHashedString GetType() const override { return kType; }

    DeathCause cause;
    ItemId killerId;
};

class cDamageEvent : public cSimEvent
{
public:
    static constexpr cHashedString kType = "ondamage"_hash;

    cDamageEvent(cSimulation& simulation, ItemId itemId, Vect2 position, ItemId attackerId, float damage, float health,
                 const cTagSet& tags)
        : cSimEvent(simulation, itemId, position), attackerId(attackerId), damage(damage), health(health), tags(tags)
    {
    }
    std::string Describe() const override;
    cHashedString GetType() const override { return kType; }

    ItemId attackerId;
    float damage;
    float health; ///< What is left after the damage.
    cTagSet tags;
};

class cHealEvent : public cSimEvent
{
public:
    static constexpr cHashedString kType = "onheal"_hash;

    cHealEvent(cSimulation& simulation, ItemId itemId, float change) : cSimEvent(simulation, itemId, {}), change(change)
    {
    }
    std::string Describe() const override;
    cHashedString GetType() const override { return kType; }

    float change;
};

class cRevivedEvent : public cSimEvent
{
public:
    static constexpr cHashedString kType = "onrevived"_hash;

    cRevivedEvent(cSimulation& simulation, ItemId itemId, Vect2 position, ItemId reviverId)
        : cSimEvent(simulation, itemId, position), reviverId(reviverId)
    {
    }
    cHashedString GetType() const override { return kType; }

    ItemId reviverId;
};

/// The item is the usable; the position is the user's.
class cUsedEvent : public cSimEvent
{
public:
    static constexpr cHashedString kType = "onused"_hash;

    cUsedEvent(cSimulation& simulation, ItemId usableId, Vect2 userPosition, ItemId userId)
        : cSimEvent(simulation, usableId, userPosition), userId(userId)
    {
    }
    std::string Describe() const override;
    cHashedString GetType() const override { return kType; }

    ItemId userId;
};

/// A consumable was thrown.
class cItemUsedEvent : public cSimEvent
{
public:
    static constexpr cHashedString kType = "itemused"_hash;

    cItemUsedEvent(cSimulation& simulation, cHashedString consumable)
        : cSimEvent(simulation, kNoItem, {}), consumable(consumable)
    {
    }
    std::string Describe() const override { return "itemused"; }
    cHashedString GetType() const override { return kType; }

    cHashedString consumable;
};

/// A player did something that statistics count.
class cProgressEvent : public cSimEvent
{
public:
    static constexpr cHashedString kType = "onprogress"_hash;

    cProgressEvent(cSimulation& simulation, ItemId itemId, cHashedString set, cHashedString id, std::int32_t player)
        : cSimEvent(simulation, itemId, {}), set(set), id(id), player(player)
    {
    }
    cHashedString GetType() const override { return kType; }

    cHashedString set;
    cHashedString id;
    std::int32_t player;
};

} // namespace Sim
