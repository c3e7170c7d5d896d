#include "fx/particles/ParticleSimulation.h"

#include "fx/FXMath.h"
#include "util/Random.h"
#include "util/Units.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace Particle
{
namespace
{

constexpr std::uint32_t kMinusInfinity = 0xFF800000;
constexpr auto kDeadVertex = std::bit_cast<FGraphics::sTexturedVertex>(
    std::array{kMinusInfinity, kMinusInfinity, kMinusInfinity, kMinusInfinity, kMinusInfinity, kMinusInfinity,
               kMinusInfinity, kMinusInfinity});

constexpr int kEstimateSamplesPerTick = 10;
constexpr float kLongestEstimateSeconds = 60.0f;

float Draw(cRandom& random, sRange range)
{
    return range.min + (range.max - range.min) * random.NextFloat();
}

/// A particle's quad: its centre, and the vectors from there to the middles of its right and top sides.
struct sPlacement
{
    Vect3 centre;
    Vect3 right;
    Vect3 up;
};

sPlacement PlaceQuad(const VisualParams& visual, const SimulationData& particle, float life)
{
    const float width = visual.width.ValueAt(life, 1.0f) + visual.widthVariation.ValueAt(life) * particle.variation;
    float height = visual.height.ValueAt(life, 1.0f) + visual.heightVariation.ValueAt(life) * particle.variation;

    float cosine = 1.0f;
    float sine = 0.0f;
    if (visual.velocityAligned)
    {
        const Vect3 velocity = particle.velocity;
        const float speed = velocity.Length();
        height *= visual.velocityStretch * speed;
        if (speed > 0.0f)
        {
            cosine = velocity.y / speed;
            sine = std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z) / (velocity.x > 0.0f ? -speed : speed);
        }
    }
    else
    {
        cosine = std::cos(particle.rotation);
        sine = std::sin(particle.rotation);
    }
    return {particle.position, Vect3{cosine, sine, 0.0f} * (0.5f * width),
            Vect3{-sine, cosine, 0.0f} * (0.5f * height)};
}

sPlacement Transformed(const sPlacement& quad, const Matrix4& frame)
{
    const float* m = frame.m;
    const auto turn = [m](Vect3 v) { return Vect3{m[0] * v.x + m[1] * v.y, m[4] * v.x + m[5] * v.y, 0.0f}; };
    return {frame.TransformPoint(quad.centre), turn(quad.right), turn(quad.up)};
}

void WriteQuad(const VisualParams& visual, const sPlacement& quad, float life, FGraphics::sTexturedVertex* out)
{
    const float z = visual.depth.ValueAt(life);
    const Colour32 colour = visual.particleColour.ValueAt(life, FX::kOpaqueWhite);
    const Vect2 parameters{visual.shaderParameter1.ValueAt(life, 1.0f), visual.shaderParameter2.ValueAt(life)};
    const auto corner = [&](Vect3 at, Vect2 uv) {
        return FGraphics::sTexturedVertex{{at.x, at.y, z}, colour, uv, parameters};
    };

    const Vect3 top = quad.centre + quad.up;
    const Vect3 bottom = quad.centre - quad.up;
    out[0] = corner(top - quad.right, {0.0f, 0.0f});
    out[1] = out[4] = corner(bottom - quad.right, {0.0f, 1.0f});
    out[2] = out[3] = corner(top + quad.right, {1.0f, 0.0f});
    out[5] = corner(bottom + quad.right, {1.0f, 1.0f});
}

} // namespace

void Spawn(std::uint32_t seed, const SpawnParams& params, float spawnTime, ParticleBuffer& burst)
{
    cRandom random{seed};
    for (VisualizationData& particle : burst.Lifetimes())
        particle.lifetime = Draw(random, params.lifetime);

    const float baseSpeed = params.speed.ValueAt(spawnTime);
    for (SimulationData& particle : burst.Particles())
    {
        particle.rotation = Draw(random, params.initialRotation);
        particle.rotationSpeed = Draw(random, params.rotationSpeed);
        particle.variation = random.NextFloat();

        const float speed = std::max(0.0f, Draw(random, params.speedOffset) + baseSpeed);
        const sBirth birth = SampleSpawnShape(random, params.shape, spawnTime);
        particle.velocity = birth.direction * speed;
        particle.position = params.localSpace ? birth.point : burst.transform.TransformPoint(birth.point);
    }
}

void Step(ParticleBuffer& burst, float dt, const MotionParams& motion)
{
    const VisualizationData* visualization = burst.Lifetimes().data();
    for (SimulationData& particle : burst.Particles())
    {
        // Against the step, not the age: a dead particle moves on unseen.
        if (!(visualization++->lifetime > dt))
            continue;
        particle.velocity += (motion.acceleration - particle.velocity * motion.drag) * dt;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.rotationSpeed * dt;
    }
}

void BuildVertices(const VisualParams& visual, const ParticleBuffer& burst, float age,
                   FGraphics::sTexturedVertex* vertices)
{
    const VisualizationData* visualization = burst.Lifetimes().data();
    for (const SimulationData& particle : burst.Particles())
    {
        if (const float lifetime = visualization++->lifetime; age >= 0.0f && age < lifetime)
        {
            const float life = age / lifetime;
            const sPlacement quad = PlaceQuad(visual, particle, life);
            WriteQuad(visual, visual.localSpace ? Transformed(quad, burst.transform) : quad, life, vertices);
        }
        else
            std::fill_n(vertices, kVerticesPerParticle, kDeadVertex);
        vertices += kVerticesPerParticle;
    }
}

Vect3 PredictPosition(Vect3 position, Vect3 velocity, const MotionParams& motion, float time)
{
    if (motion.drag < 1.0f)
        return position + velocity * time + motion.acceleration * (0.5f * time * time);

    const Vect3 terminal = motion.acceleration * (1.0f / motion.drag);
    return position + terminal * time + (velocity - terminal) * ((1.0f - std::exp(-motion.drag * time)) / motion.drag);
}

AABB EstimateBounds(const SpawnParams& spawn, const MotionParams& motion, const VisualParams& visual)
{
    AABB bounds;
    cRandom random;
    for (float time = 0.0f; time < std::min(spawn.duration, kLongestEstimateSeconds); time += kTickSeconds)
    {
        const float reach = std::max(visual.height.ValueAt(time) + visual.heightVariation.ValueAt(time),
                                     visual.width.ValueAt(time) + visual.widthVariation.ValueAt(time));
        const float speed = spawn.speed.ValueAt(time) + spawn.speedOffset.max;
        for (int sample = 0; sample < kEstimateSamplesPerTick; ++sample)
        {
            const auto [point, direction] = SampleSpawnShape(random, spawn.shape, time);
            for (const Vect3 centre : {point, PredictPosition(point, direction * speed, motion, spawn.lifetime.max)})
            {
                bounds.Extend(FX::Flatten(centre + direction * reach));
                bounds.Extend(FX::Flatten(centre - direction * reach));
            }
        }
    }
    return bounds;
}

} // namespace Particle
