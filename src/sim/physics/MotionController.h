#pragma once

#include <cstdint>

namespace Sim
{

class cGameItem;

enum class MotionType : std::int32_t
{
    Spring = 0,
    PathFollowing = 1,
    Radial = 2,
    Pull = 3,
    HangFromSwingPoint = 5,
    HorizIncrement = 6,
    FollowEffectPath = 7,
    Stuck = 8,
};

/// Takes over an item's body for a while. The item's physics component owns at most one.
class cMotionController
{
public:
    virtual ~cMotionController() = default;

    /// May remove or replace itself through the physics component: it lives until this returns.
    virtual void Update(float dt, cGameItem& item) = 0;
    virtual void Attach(cGameItem& /*item*/) {}
    virtual void Detach(cGameItem& /*item*/) {}
    virtual MotionType GetType() const = 0;
};

} // namespace Sim
