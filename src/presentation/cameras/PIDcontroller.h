#pragma once

#include "util/SerializerAble.h"

/// Moves a value towards a target, within limits. The proportional gain acts per update, whatever the time step.
struct sPIDcontroller final : cSerializerAble
{
    /// The new value. With no time step it is only held to its limits, of which the minimum wins.
    float Update(float dt, float target);
    void Serialize(cSerializer& serializer) override;

    float previousError = 0.0f;
    float integral = 0.0f;
    float value = 0.0f;
    float proportionalGain = 0.0f;
    float derivativeGain = 0.0f;
    float integralGain = 0.0f;
    float minimum = 0.0f;
    float maximum = 1.0f;
};
