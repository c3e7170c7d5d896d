#include "presentation/cameras/PIDcontroller.h"

#include "util/Serializer.h"

#include <algorithm>

float sPIDcontroller::Update(float dt, float target)
{
    if (dt > 0.0f)
    {
        const float error = target - value;
        integral += error * dt;
        value += proportionalGain * error + integralGain * integral + derivativeGain * (error - previousError) / dt;
        previousError = error;
    }
    value = std::max(std::min(value, maximum), minimum);
    return value;
}

void sPIDcontroller::Serialize(cSerializer& serializer)
{
    serializer.Serialize("previousError", previousError);
    serializer.Serialize("integral", integral);
    serializer.Serialize("value", value);
    serializer.Serialize("proportionalGain", proportionalGain);
    serializer.Serialize("derivativeGain", derivativeGain);
    serializer.Serialize("integralGain", integralGain);
    serializer.Serialize("minimum", minimum);
    serializer.Serialize("maximum", maximum);
}
