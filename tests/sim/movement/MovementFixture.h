#pragma once

#include "sim/core/GameItemRegistry.h"
#include "sim/physics/PhysicsComponent.h"
#include "support/Printers.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

/// Lua for every movement test: texts for the names that the engine knows by hash, and short forms for states.
inline const std::string kMovementLua = R"(
    CAN_SHIMMY, CAN_GRAB, FACE_LADDER = "canshimmy_78bempf", "cangrab_ngtfcd7", "faceladder_4x8a5hy"
    HANGING, PULLED, RECALLING = "hanging_a4eaghv", "pulled_bekagu5", "recalling_gdvafp5"
    GRABBED, LET_GO = "grabbed_vnrcbc7", "letgo_jh0bwk0"
    KEEP_FACING, DRAG_TO_USE = "keepfacing_x05dghy", "dragtouse_6q6m52i"
    function state(name, tags, jumps)
        local events = {}
        for event, dest in pairs(jumps or {}) do
            events[#events + 1] = { handlertype = "normal", event = event,
                                    transitions = { { transitiontype = "simple", dest = dest } } }
        end
        return { name = name, tags = tags, events = events, anim = "pose" }
    end
    level{ min = { -4000, -4000 }, max = { 4000, 4000 } }
)";

inline sValue ValueOf(const Sim::cGameItem& item, cHashedString key)
{
    sValue value;
    EXPECT_TRUE(item.GetValue(key, value));
    return value;
}

inline bool Is(const Sim::cGameItem& item, cHashedString key)
{
    return ValueOf(item, key).AsBool();
}

inline Physics::cDynamicObject& BodyOf(const Sim::cGameItem& item)
{
    return item.GetPhysics()->Body();
}

/// The item is gone once this returns.
inline void Destroy(TestLevel& level, std::string_view name)
{
    level.Simulation().GetRegistry().RetireItem(level.Item(name).GetId());
    level.Step();
}

/// Those of the item's events that are in `wanted`, in the order in which they came.
inline NameList EventsAmong(const TestLevel& level, std::string_view item, const NameList& wanted)
{
    NameList events = level.Events(item);
    std::erase_if(events, [&](cHashedString event) { return std::ranges::count(wanted, event) == 0; });
    return events;
}
