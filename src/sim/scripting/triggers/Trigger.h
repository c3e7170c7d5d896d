#pragma once

#include "sim/core/ItemId.h"
#include "sim/core/SimTime.h"
#include "sim/scripting/LevelResource.h"
#include "util/SerializerAble.h"
#include "util/TagSet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Sim
{

class cSimulation;
struct Context;

/// Saved games name the kinds by these numbers.
enum class TriggerType : std::uint32_t
{
    Checkpoint = 0,
    ConditionAction = 1,
    TimedAction = 2,
    Region = 3,
    Distance = 4,
    Death = 5,
    Used = 6,
};

/// Waits for something to happen in a running level, then runs actions. The trigger manager tests and fires it.
class Trigger : public cSerializerAble
{
public:
    static constexpr std::int32_t kUnlimited = -1;

    Trigger(cSimulation& owningSimulation, std::int32_t firings) : count(firings), simulation(owningSimulation) {}

    virtual TriggerType GetTypeId() const = 0;
    virtual bool IsSaved() const { return true; }
    virtual bool Test(const Context& context) = 0;
    virtual void Fire(const Context& context) = 0;

    /// Angle brackets become parentheses.
    void SetText(std::string_view description);
    /// Appends the parts between the bars of `segments`.
    void SetPath(std::string_view segments);
    const std::string& GetText() const { return text; }
    const std::vector<std::string>& GetPath() const { return path; }

    cSimulation& GetSimulation() const { return simulation; }
    float SecondsSinceLastFire() const;

    /// Firings left, counted down before each. At 0 the trigger is retired; a negative count never gets there.
    std::int32_t count;
    bool idle = false;   ///< Nothing was near a region trigger's region.
    bool tested = false; ///< In this tick.
    bool fired = false;  ///< In this tick.
    bool retired = false;
    bool spent = false; ///< Its count has run out, so no pass that is still under way may test it.
    std::uint32_t id = 0;
    sSimTime retireTime;
    sSimTime lastFireTime;
    std::string name;
    cTagSet tags;

protected:
    /// The context with the item as self and subject, or with neither when the item is gone.
    Context AboutItem(const Context& context, ItemId itemId) const;
    void SerializeBase(cSerializer& serializer);
    const LevelResource* SerializeResource(cSerializer& serializer, std::int32_t& resourceId) const;

    cSimulation& simulation;

private:
    std::string text;
    std::vector<std::string> path;
};

/// A trigger whose settings and actions lie in a resource of the level, which a restore finds again by its id. Actions
/// of state graphs have no id, so a restored trigger may be without its owner; it then retires at its first test.
template <class Owner, TriggerType kType, class Base = Trigger>
class OwnedTrigger : public Base
{
public:
    OwnedTrigger(cSimulation& owningSimulation, const Owner* resource, std::int32_t firings)
        : Base(owningSimulation, firings), owner(resource),
          ownerId(resource ? resource->GetResourceId() : LevelResource::kNoId)
    {
    }

    TriggerType GetTypeId() const final { return kType; }

    bool Test(const Context& context) final
    {
        if (!owner)
            this->count = 0;
        return owner && ShouldFire(context);
    }

protected:
    virtual bool ShouldFire(const Context& context) = 0;

    void SerializeOwner(cSerializer& serializer)
    {
        const LevelResource* found = this->SerializeResource(serializer, ownerId);
        if (!owner)
            owner = dynamic_cast<const Owner*>(found);
    }

    const Owner* owner;

private:
    std::int32_t ownerId;
};

/// A blank trigger to read a saved one into; null for an unknown type.
std::unique_ptr<Trigger> CreateTriggerByTypeId(TriggerType type, cSimulation& simulation);

} // namespace Sim
