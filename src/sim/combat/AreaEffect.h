#pragma once

#include "sim/combat/AreaEffectDef.h"
#include "sim/core/Fwd.h"
#include "util/AABB.h"

#include <boost/container/flat_set.hpp>
#include <vector>

namespace Sim
{

struct sTracePoint
{
    Vect2 position;
    float life = 0.0f;
};

class cAreaEffect
{
public:
    cAreaEffect(cSimulation& owningSimulation, sAreaEffectDef definition);

    /// A killed effect has no tags.
    bool HasTag(cHashedString tag) const { return !killed && def.tags.Contains(tag); }
    bool IsEnabled() const { return enabled; }
    bool IsKilled() const { return killed; }
    bool IsExpired() const;
    bool Contains(Vect2 point) const;
    AABB GetBounds() const;
    bool AppliesTo(const cGameItem& item) const;

    void Update(float dt);
    void SetEnabled(bool enable);
    void StopTracing() { def.tracing = false; }
    void ExitAll();
    /// Stops it for good, without exit events.
    void Kill();

private:
    void UpdateTrace(float dt);
    void DropTracePoint(const cGameItem& followed);
    void ApplyToItem(cGameItem& item, float dt);
    void ChangeHealth(cCombatComponent& combat, float dt) const;
    void ExitPass();

    cSimulation* simulation;
    sAreaEffectDef def;
    bool enabled = true;
    bool killed = false;
    float age = 0.0f;
    boost::container::flat_set<ItemId> inside;
    std::vector<sTracePoint> tracePoints; ///< Oldest first.
};

} // namespace Sim
