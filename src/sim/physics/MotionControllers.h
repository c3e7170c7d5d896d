#pragma once

#include "sim/core/ItemId.h"
#include "sim/physics/MotionController.h"
#include "util/Vect2.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Sim
{

class cPhysicsComponent;

/// Makes a platform bob about the place where it was, under the weight of its riders.
class cSpringController final : public cMotionController
{
public:
    cSpringController(float spring, float friction) : stiffness(spring), damping(friction) {}

    void Update(float dt, cGameItem& item) override;
    void Attach(cGameItem& item) override;
    MotionType GetType() const override { return MotionType::Spring; }

private:
    Vect2 anchor;
    float stiffness;
    float damping;
};

/// Carries the body round a circle, at a speed in radians a second.
class cRadialController final : public cMotionController
{
public:
    cRadialController(Vect2 circleCentre, float circleRadius, float speed)
        : centre(circleCentre), radius(circleRadius), angularSpeed(speed)
    {
    }

    void Update(float dt, cGameItem& item) override;
    MotionType GetType() const override { return MotionType::Radial; }

private:
    Vect2 centre;
    float radius;
    float angularSpeed;
    float angle = 0.0f;
};

/// Speeds the body toward a point, without gravity.
class PullToPositionController final : public cMotionController
{
public:
    PullToPositionController(Vect2 point, float speedLimit, float accel)
        : target(point), maxSpeed(speedLimit), acceleration(accel)
    {
    }

    void Update(float dt, cGameItem& item) override;
    void Detach(cGameItem& item) override;
    MotionType GetType() const override { return MotionType::Pull; }

private:
    Vect2 target;
    float maxSpeed;
    float acceleration;
};

/// Steers the body, at the speed it has, through the points of an effect's path; then removes itself.
class FollowEffectPathController final : public cMotionController
{
public:
    /// The body does not collide on the way when `collisionOff` is above 0.
    explicit FollowEffectPathController(std::vector<Vect2> path, float collisionOff = 64.0f)
        : points(std::move(path)), ignoresCollision(collisionOff > 0.0f)
    {
    }

    void Update(float dt, cGameItem& item) override;
    void Attach(cGameItem& item) override;
    void Detach(cGameItem& item) override;
    MotionType GetType() const override { return MotionType::FollowEffectPath; }

private:
    bool WouldPassNextPoint(const cPhysicsComponent& physics, float dt) const;

    std::vector<Vect2> points;
    std::size_t nextPoint = 0;
    bool ignoresCollision;
};

/// Keeps the body at a fixed height above another item.
class StuckController final : public cMotionController
{
public:
    StuckController(ItemId followed, float yOffset) : followedId(followed), heightAbove(yOffset) {}

    void Update(float dt, cGameItem& item) override;
    MotionType GetType() const override { return MotionType::Stuck; }

private:
    ItemId followedId;
    float heightAbove;
};

} // namespace Sim
