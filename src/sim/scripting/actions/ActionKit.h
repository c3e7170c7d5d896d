#pragma once

// What nearly every file of actions needs.
//
// A kind is a struct in its file's unnamed namespace, with a field for each key. The file ends in one
// `Register...Actions` function, which SimActionFactory.cpp calls.

#include "sim/core/Context.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/scripting/ActionKeys.h"
#include "sim/scripting/ActionList.h"
#include "sim/scripting/SimActionFactory.h"
#include "util/Log.h"

#include <type_traits>

namespace Sim
{

/// An action on one component of the subject, which does nothing where there is no subject or no such component.
///
///     struct RefillAction final : ComponentAction<&cGameItem::GetInventory>
///     {
///         void DoTo(cPlayerInventoryComponent& inventory, const Context&) const override { inventory.Refill(); }
///     };
template <auto kGetComponent>
class ComponentAction : public SimAction
{
public:
    void Do(const Context& context) const final
    {
        if (Component* component = context.subject ? (context.subject->*kGetComponent)() : nullptr)
            DoTo(*component, context);
    }

protected:
    using Component = std::remove_pointer_t<std::invoke_result_t<decltype(kGetComponent), cGameItem>>;

    virtual void DoTo(Component& component, const Context& context) const = 0;
};

/// The same for one of the simulation's managers, as in `ManagerAction<&cSimulation::GetLightManager>`.
template <auto kGetManager>
class ManagerAction : public SimAction
{
public:
    void Do(const Context& context) const final
    {
        if (Manager* manager = context.simulation ? (context.simulation->*kGetManager)() : nullptr)
            DoTo(*manager, context);
    }

protected:
    using Manager = std::remove_pointer_t<std::invoke_result_t<decltype(kGetManager), cSimulation>>;

    virtual void DoTo(Manager& manager, const Context& context) const = 0;
};

// One name for each of the actions that several files need.
using BodyAction = ComponentAction<&cGameItem::GetPhysics>;
using BrainAction = ComponentAction<&cGameItem::GetBrain>;
using CombatAction = ComponentAction<&cGameItem::GetCombat>;
using InventoryAction = ComponentAction<&cGameItem::GetInventory>;
using StealthAction = ComponentAction<&cGameItem::GetStealth>;
using UsableAction = ComponentAction<&cGameItem::GetUsable>;
using LightManagerAction = ManagerAction<&cSimulation::GetLightManager>;
using PresentationAction = ManagerAction<&cSimulation::GetExternalInterface>;
using SoundAction = ManagerAction<&cSimulation::GetSoundManager>;

} // namespace Sim
