#pragma once

#include "sim/movement/AcrobaticNodes.h"
#include "sim/physics/MotionController.h"

namespace Sim
{

/// Keeps a body on a rope below a swing point, for as long as the point exists.
class HangFromSwingPointController : public cMotionController
{
public:
    HangFromSwingPointController(AcrobaticNodeId point, float length) : pointId(point), ropeLength(length) {}

    void SetRopeLength(float length) { ropeLength = length; }

    void Update(float dt, cGameItem& item) override;
    void Attach(cGameItem& item) override;
    void Detach(cGameItem& item) override;
    MotionType GetType() const override { return MotionType::HangFromSwingPoint; }

private:
    AcrobaticNodeId pointId;
    float ropeLength;
};

/// Reels a body in to a swing point, while its state asks for that and nobody else takes the point.
class PullToSwingPointController : public cMotionController
{
public:
    /// Without an acceleration the body starts at full speed.
    PullToSwingPointController(AcrobaticNodeId point, float speedLimit, float accel)
        : pointId(point), maxSpeed(speedLimit), acceleration(accel)
    {
    }

    void Update(float dt, cGameItem& item) override;
    void Attach(cGameItem& item) override;
    void Detach(cGameItem& item) override;
    MotionType GetType() const override { return MotionType::Pull; }

private:
    const sSwingPoint* FindFreePoint(const cGameItem& item) const;

    AcrobaticNodeId pointId;
    float maxSpeed;
    float acceleration;
};

} // namespace Sim
