#include "sim/perception/LightCone.h"

#include "util/Math.h"

#include <algorithm>

namespace Sim
{
namespace
{

constexpr float kWidestFanStep = 0.3926991f;
constexpr float kNarrowestFanStep = 0.08726647f;
constexpr float kRangePerRadianOfStep = 1000.0f;
/// Far more than a full turn needs; it keeps an absurd angle in the data from exhausting memory.
constexpr double kMaxConeSteps = 1024.0;

sLightVertex MakeFanVertex(const sLightCone& cone, Vect2 position, float intensity)
{
    sLightVertex vertex;
    vertex.position = position;
    vertex.colour = ConeColour(cone, 255.0f * intensity);
    return vertex;
}

} // namespace

sLightCone MakeLightCone(Vect2 direction, Vect2 apex, float halfAngle)
{
    sLightCone cone;
    cone.apex = apex;
    cone.direction = direction.Normalized();
    cone.range = direction.Length();
    cone.halfAngle = halfAngle;
    return cone;
}

bool IsInCone(Vect2 point, Vect2 apex, Vect2 axis, float halfAngle)
{
    const Vect2 offset = point - apex;
    if (!(offset.LengthSq() <= axis.LengthSq()))
        return false;
    return offset == Vect2{} || Math::Acos(axis.Normalized().Dot(offset.Normalized())) <= halfAngle;
}

int CountConeSteps(float halfAngle, float step)
{
    // In double on purpose: a float quotient can round up to the next whole number.
    const double steps = 2.0 * halfAngle / step;
    return steps > 0.0 ? static_cast<int>(std::min(steps, kMaxConeSteps)) : 0;
}

void BuildLightFan(const sLightCone& cone, std::vector<sLightVertex>& output)
{
    const float step = std::max(kNarrowestFanStep, kWidestFanStep - cone.range / kRangePerRadianOfStep);
    BuildLightFan(cone, CountConeSteps(cone.halfAngle, step), output);
}

void BuildLightFan(const sLightCone& cone, int triangles, std::vector<sLightVertex>& output)
{
    if (!(cone.range > 0.0f))
        return;
    Vect2 spoke = (cone.direction * cone.range).Rotate(-cone.halfAngle);
    for (int triangle = 0; triangle < triangles; ++triangle)
    {
        output.push_back(MakeFanVertex(cone, cone.apex, cone.apexIntensity));
        output.push_back(MakeFanVertex(cone, cone.apex + spoke, cone.edgeIntensity));
        spoke = spoke.Rotate(2.0f * cone.halfAngle / static_cast<float>(triangles));
        output.push_back(MakeFanVertex(cone, cone.apex + spoke, cone.edgeIntensity));
    }
}

Colour32 ConeColour(const sLightCone& cone, float alpha)
{
    Colour32 colour = cone.colour;
    colour.a = static_cast<std::uint8_t>(alpha > 0.0f ? std::min(alpha, 255.0f) : 0.0f);
    return colour;
}

} // namespace Sim
