#pragma once

#include "sim/perception/SenseCone.h"

#include <cstdint>
#include <vector>

namespace AI
{

/// A brain's eyes and ears.
struct sSenses
{
    void AddCone(const sSenseCone& definition);
    /// Items inside a motion-detecting cone are told first that it has lost them.
    void RemoveAllCones();
    /// Places the cones, and tells items that entered or left a motion-detecting one.
    void UpdateCones();

    Sim::cGameItem* owner = nullptr;
    float proximityRadius = 0.0f; ///< Anything this near is seen, lit or not.
    float hearingRadius = 0.0f;
    std::vector<sSenseCone> cones;
    Sim::OcclusionMode defaultOneWays = Sim::OcclusionMode::Ignore;
    bool sightPassesVents = false;
    float coneScale = 1.0f;               ///< The brain scales its type's cones by this before it adds them.
    std::vector<std::int32_t> motionList; ///< Ids of the items in the last motion-detecting cone.
};

bool CanSee(const sSenses& senses, Sim::cGameItem& target, bool allowPeripheral, bool staticLightIsEnough);

/// Whether a sound is in earshot and arrives directly or by a way shorter than `maxDistance`.
bool CanHear(const sSenses& senses, Vect2 point, float radius, float maxDistance);

/// The distance test of `CanHear` alone.
bool IsInEarshot(const sSenses& senses, Vect2 point, float radius);

} // namespace AI
