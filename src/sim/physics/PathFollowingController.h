#pragma once

#include "sim/physics/MotionController.h"
#include "sim/physics/MotionPath.h"
#include "util/HashedString.h"

#include <memory>
#include <utility>

namespace Sim
{

class cSimulation;

/// Plays a motion path on an item. A path that it does not own must outlive it.
class cPathFollowingController final : public cMotionController
{
public:
    cPathFollowingController(sMotionPath& followed, LoopType loop) : path(followed), loopType(loop) {}
    cPathFollowingController(std::unique_ptr<sMotionPath> own, LoopType loop)
        : ownPath(std::move(own)), path(*ownPath), loopType(loop)
    {
    }

    void Update(float dt, cGameItem& item) override;
    MotionType GetType() const override { return MotionType::PathFollowing; }

    const sMotionPath& GetPath() const { return path; }
    LoopType GetLoopType() const { return loopType; }
    /// `reversed` turns a back-and-forth run round where it is.
    void SetLoopType(LoopType loop, bool reversed = false);
    float GetPathTime() const { return pathTime; }
    float GetPathAimAngle() const;
    /// The event raised by the last update, if any.
    cHashedString GetEventOfThisTick() const { return eventOfThisTick; }

private:
    void AdvanceTime(float dt, const cSimulation& simulation);
    void MoveItem(cGameItem& item, Vect2 position);
    void AimItem(cGameItem& item, float aim);
    void RaiseEvent(cGameItem& item, float dt);

    std::unique_ptr<sMotionPath> ownPath;
    sMotionPath& path;
    LoopType loopType;
    float time = 0.0f;
    float pathTime = 0.0f;
    bool aimOutside = false;
    bool positionOutside = false;
    cHashedString eventOfThisTick;
};

} // namespace Sim
