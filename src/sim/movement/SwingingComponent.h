#pragma once

#include "sim/core/GameItemComponent.h"

namespace Sim
{

struct sSwingingAttributes
{
    void Load(const LuaObject& lua);

    float minDistance = 0.0f;
    float maxDistance = 0.0f; ///< Also the reach of `AttachToGround`.
    float damping = 0.0f;     ///< The share of its speed that an unpushed body loses each second.
    float maxSwingSpeed = 0.0f;
    float groundPushSpeed = 0.0f;
    cHashedString groundTag; ///< Required of the edge that the rope attaches to, unless empty.
    Vect2 offset;            ///< From the body's position to where the rope holds it.
};

/// Makes a character a pendulum.
class SwingingComponent : public cGameItemComponent
{
public:
    using cGameItemComponent::cGameItemComponent;

    const char* GetTypeName() const override { return "Swinging"; }
    void Update(float dt) override;

    /// Swings from the first suitable edge 45 degrees up and ahead, if there is one.
    void AttachToGround();
    void StartSwinging(Vect2 point);
    void StopSwinging();
    bool IsSwinging() const { return swinging; }

    /// An acceleration along the arc.
    void SetSwingSpeed(float speed) { swingSpeed = speed; }
    /// Towards the pivot.
    void SetReelSpeed(float speed) { reelSpeed = speed; }

private:
    const sSwingingAttributes& Attributes() const;
    Vect2 SwingVelocity(Vect2 tangent, float dt);
    void StopReelAtLimits(float ropeLength);
    bool CastRope(Vect2 from, Vect2 to, Vect2& end) const;

    Vect2 pivot;
    bool swinging = false;
    float swingSpeed = 0.0f;
    float reelSpeed = 0.0f;
};

} // namespace Sim
