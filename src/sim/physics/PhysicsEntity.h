#pragma once

#include "sim/physics/EdgeRef.h"
#include "util/AABB.h"
#include "util/Vect2.h"

#include <cstdint>

namespace Physics
{

class cPhysicsWorld;

/// A brush or a body. Both kinds take their ids from one counter.
class cPhysicsEntity
{
public:
    cPhysicsEntity(cPhysicsWorld& owner, std::int32_t entityId) : world(owner), id(entityId) {}
    cPhysicsEntity(const cPhysicsEntity&) = delete;
    cPhysicsEntity& operator=(const cPhysicsEntity&) = delete;
    virtual ~cPhysicsEntity() = default;

    std::int32_t GetId() const { return id; }
    cPhysicsWorld& GetWorld() const { return world; }
    /// True when the last update did not move it.
    bool IsStationary() const { return stationary; }

    virtual void Update(float dt) = 0;
    virtual void DropGeometryCache() {}
    virtual bool GetBounds(AABB& /*bounds*/) const { return false; }
    /// The entity that must be updated before this one, or `kNoEntity`.
    virtual std::int32_t GetFollowedBrushId() const = 0;

protected:
    cPhysicsWorld& world;
    std::int32_t id;
    bool stationary = true;
};

} // namespace Physics
