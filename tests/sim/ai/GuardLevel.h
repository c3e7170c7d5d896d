#pragma once

#include "sim/ai/Brain.h"
#include "sim/ai/behaviours/Behaviour.h"
#include "sim/ai/graph/BehaviourGraph.h"
#include "sim/ai/graph/BehaviourGraphInstanceState.h"
#include "sim/ai/navigation/Pathfinder.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/perception/LightManager.h"
#include "sim/physics/PhysicsComponent.h"
#include "support/Printers.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

#include <string>

/// A fully lit level with the game's own guard. Its source may also use:
///
///     guard{ at = { 0, 24 }, name = "a", ... }                    -- any key of `item`; "guard" is the default type
///     guard_type("scout", "ai.proxrange = 0")                     -- the guard's attributes, then these lines
///     guard_who("idler", { type = "wander" }, "...")              -- likewise, with a graph of this one behaviour
///     intruder{ at = { 0, 16 } }                                  -- the player
class GuardLevel : public TestLevel
{
public:
    explicit GuardLevel(const std::string& source) : TestLevel(kShorthands + source, {.gameContent = true})
    {
        Simulation().GetLightManager()->SetGlobalLuminance(1.0f);
    }

    AI::cBrain& Brain(std::string_view name) const { return *Item(name).GetBrain(); }
    AI::cBehaviourGraphInstanceState& Graph(std::string_view name) const { return Brain(name).GetBehaviourGraph(); }
    cHashedString Mind(std::string_view name) const { return Graph(name).GetCurrentState()->name; }
    bool IsTold(std::string_view name, cHashedString tag) const { return Graph(name).GetBehaviourTags().Contains(tag); }
    AI::cPathfinder& Pathfinder() const { return *Simulation().GetPathfinder(); }

    void Move(std::string_view name, Vect2 to) const { Item(name).GetPhysics()->SetPosition(to, false); }
    void Kill(std::string_view name) const { Item(name).GetCombat()->SetDead(true); }

    /// Steps until the navigation graph is complete, and gives the number of slices that it took.
    int Generate()
    {
        StepUntil([this] { return Pathfinder().IsGenerating(); });
        return 1 + StepUntil([this] { return !Pathfinder().IsGenerating(); });
    }

    /// Whether the guard comes to stand near the place on the ground within the time.
    bool Reaches(std::string_view name, Vect2 place, int maxTicks, float tolerance = 130.0f)
    {
        const auto isThere = [&] {
            const Sim::cPhysicsComponent& body = *Item(name).GetPhysics();
            const Vect2 offset = body.GetGroundContactPoint() - place;
            return body.GetContactKind() == Sim::ContactKind::Ground && std::abs(offset.x) <= tolerance &&
                   std::abs(offset.y) < 2.0f;
        };
        return StepUntil(isThere, maxTicks) > 0;
    }

private:
    static constexpr const char* kShorthands =
        "function guard(t) t.type = t.type or 'guard' item(t) end "
        "function guard_type(name, lines) "
        "  file{ path = 'attributes/' .. name .. '.lua', text = 'dofile(\"attributes/guard.lua\") ' .. lines } end "
        "function guard_who(name, behaviour, lines) "
        "  behaviour_graph{ name = name, states = { { name = 'idle', transitions = { { dest = 'busy' } } }, "
        "                                           { name = 'busy', behaviour = behaviour } } } "
        "  guard_type(name, 'ai.bgraph = \"' .. name .. '\" ' .. (lines or '')) end "
        "function intruder(t) "
        "  item_type{ name = 'intruder', type = 'player', physics = { radius = 16, height = 64 }, combat = {}, "
        "             lighting = { canbelit = true }, stealth = {} } "
        "  player{ type = 'intruder', at = t.at } end ";
};
