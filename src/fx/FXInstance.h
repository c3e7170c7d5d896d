#pragma once

#include "fx/FXInstanceStateRegistry.h"
#include "util/AABB.h"
#include "util/Matrix4.h"
#include "util/Random.h"
#include "util/TagSet.h"

#include <boost/container/small_vector.hpp>

#include <cstdint>
#include <vector>

namespace FX
{

struct FXObjectData;
struct FXRenderContext;

/// How a new instance is placed.
struct sTransformBlock
{
    Matrix4 transform{};
    std::uint32_t seed = cRandom::kDefaultSeed;
    float timeOffset = 0.0f; ///< Added to the age to give the time at which nodes are drawn.
    std::uint32_t flags = 0; ///< For the owner's use.
};

/// Where an instance was at some age.
struct sTrailSample
{
    Matrix23 transform;
    float time = 0.0f;
};

/// Adds a sample that is newer than the last, and forgets those more than `window` seconds before it.
void AppendTrailSample(std::vector<sTrailSample>& samples, const sTrailSample& sample, float window);

struct FXInstanceData
{
    cTagSet tags;                                    ///< A node with tags shows only when it shares one with these.
    std::vector<sTrailSample> trailSamples;          ///< Oldest first.
    boost::container::small_vector<Vect2, 4> points; ///< In the world; beams, paths and targets run to them.
    AABB explicitBounds;
};

/// One playing effect. All that it shows follows from its definition and these values, but for its particles; copies
/// share those, and the unique id.
class FXInstance : public sTransformBlock
{
public:
    /// An empty instance, which draws nothing and is never active.
    FXInstance();
    FXInstance(cHashedString definitionId, const FXObjectData& definition, const sTransformBlock& block);

    std::uint32_t GetUniqueId() const { return uniqueId; }
    StateId GetStateId() const { return state.GetId(); }
    cHashedString GetDefinitionId() const { return definitionId; }
    /// Null when it is not loaded.
    const FXObjectData* FindDefinition() const;

    float GetTime() const { return timeOffset + age; }

    /// Lets the particles that are already born run out, and ends all else. Stopping it again changes nothing.
    void Stop();
    bool IsStopped() const { return stopped; }
    float GetStopTime() const { return stopTime; }

    /// Whether it has anything left to show.
    bool IsActive() const;
    /// The sum of what its nodes report as drawn.
    int Render(FXRenderContext& context) const;

    /// Moves the instance from its present age on, but no more often than the definition's sample interval allows.
    void RecordTrailSample(const Matrix4& newTransform);
    /// Replaces the 2D part of `matrix` by the latest sample that is not after `time`, if there is one.
    void ApplyTrailSample(float time, Matrix4& matrix) const;
    Matrix4 GetTransformAt(float time) const;

    AABB GetBounds() const;
    /// The view is first moved by -centre and divided by `zoom`.
    bool IsOffScreen(Vect2 centre, float zoom, const AABB& view) const;

    float age = 0.0f; ///< Seconds; its owner advances it.
    FXInstanceData data;

private:
    cHashedString definitionId;
    std::uint32_t uniqueId;
    cStateReference state;
    bool stopped = false;
    float stopTime = -1.0f;
};

} // namespace FX
