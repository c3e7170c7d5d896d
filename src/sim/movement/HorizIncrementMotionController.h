#pragma once

#include "sim/movement/UsableAttributes.h"
#include "sim/physics/MotionController.h"
#include "util/Units.h"

namespace Sim
{

/// Stops a block that has been set moving at the next line of a grid through its spawn position.
class HorizIncrementMotionController : public cMotionController
{
public:
    /// A block slower than this along the ground is at rest.
    static constexpr float kRestSpeed = 0.01f * kUnitsPerMetre;

    explicit HorizIncrementMotionController(const sMoveIncrement& tuning) : increment(tuning) {}

    void Update(float dt, cGameItem& item) override;
    void Attach(cGameItem& item) override;
    MotionType GetType() const override { return MotionType::HorizIncrement; }

private:
    void ChooseTarget(const cGameItem& item, float heading);
    float NextGridLine(float origin, float x, float heading) const;

    sMoveIncrement increment;
    bool started = false;
    float targetX = 0.0f;
    float slowPointX = 0.0f;
    std::uint32_t slowCount = 0;
};

} // namespace Sim
