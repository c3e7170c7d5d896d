#pragma once

#include "sim/physics/Brush.h"
#include "sim/physics/GeoManager.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsWorld.h"
#include "support/Printers.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

/// A test level whose source may also declare `ball{ name, at, physics = {...}, state = "tags", ... }`: an item with a
/// type of its own, frictionless and of radius 16 unless it says otherwise, that stays in one state.
class PhysicsLevel : public TestLevel
{
public:
    explicit PhysicsLevel(const std::string& source) : TestLevel(kPrelude + source) {}

    Physics::cPhysicsWorld& World() const { return *Simulation().GetPhysicsWorld(); }
    Sim::cPhysicsComponent& Component(std::string_view name = "ball") const { return *Item(name).GetPhysics(); }
    Physics::cDynamicObject& Body(std::string_view name = "ball") const { return Component(name).Body(); }

    sValue Value(std::string_view key) const
    {
        sValue value;
        EXPECT_TRUE(Item("ball").GetValue(cHashedString(key), value)) << key;
        return value;
    }

    /// Registers a chain of edges as a geometry, and gives its name.
    static cHashedString AddGeo(std::string_view name, std::initializer_list<Vect2> points)
    {
        auto geo = std::make_unique<Physics::cGeo>(name);
        for (const Vect2* point = points.begin() + 1; point != points.end(); ++point)
            geo->AddSegment(point[-1], point[0]);
        geo->LinkEdges();
        Physics::cGeoManager::Instance().AddGeo(std::move(geo), cHashedString(name));
        return cHashedString(name);
    }

    Physics::cBrush& AddBrush(cHashedString geometry, Vect2 position, float degrees = 0.0f) const
    {
        Physics::cBrush& brush = *World().AddBrush(Physics::cGeoRef::Named(geometry));
        brush.Place(position, Math::Radians(degrees));
        return brush;
    }

private:
    static constexpr const char* kPrelude = R"(
        STOP_AT_LEDGE, CLING_TO_ANY_SLOPE, DROP_THROUGH = "key_prwaa6r", "key_713daax", "key_jneer8a"
        level{ min = { -4000, -4000 }, max = { 4000, 6000 }, mesh_cell_size = 8000 }
        function ball(t)
            local name, physics = t.name or "ball", t.physics or {}
            physics.radius = physics.radius or 16
            physics.groundfriction = physics.groundfriction or 0
            item_type{ name = name, physics = physics, type = t.kind, tags = t.type_tags, viz = t.viz }
            state_graph{ name = name, States = t.states or { { name = "idle", tags = t.state, anim = t.anim } } }
            item{ type = name, at = t.at, facing = t.facing or "right", motionpath = t.path }
        end
    )";
};
