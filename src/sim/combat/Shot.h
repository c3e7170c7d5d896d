#pragma once

#include "sim/combat/HitShape.h"
#include "sim/combat/ShotDef.h"
#include "sim/core/Fwd.h"
#include "sim/core/ItemId.h"

#include <array>
#include <memory>
#include <optional>
#include <span>

namespace Sim
{

/// One shot on its way. It is resolved once, at the end of the tick.
class cShot
{
public:
    cShot(cSimulation& owningSimulation, std::shared_ptr<const sShotDef> definition, ItemId shooter, Vect2 from,
          Vect2 along);

    const sShotDef& GetDefinition() const { return *def; }
    cGameItem* GetShooter() const;
    const AABB& GetBounds() const { return bounds; }
    bool IsPending() const { return pending; }

    bool IsInRange(Vect2 position) const;
    bool ShotCanHit(const cGameItem& victim) const;
    bool OverlapsTriangle(const Geometry::Triangle& triangle) const;
    /// Whether the level leaves a corner or the middle of the triangle uncovered.
    bool HasLineTo(const Geometry::Triangle& triangle) const;

    /// Hits those of `combatants` that are in the way, nearest first, and shows the effects.
    void Resolve(std::span<cCombatComponent* const> combatants);

private:
    /// Answers how far along the shot the first victim that was hurt stands.
    std::optional<float> HitCombatants(std::span<cCombatComponent* const> combatants) const;
    bool IsBlockedBy(const cGameItem& target) const;
    void Hit(cGameItem& target, float distance) const;
    void ShowEffects(std::optional<float> victimDistance) const;
    void SpawnTracer(const cGameItem& shooter, float end) const;
    void SpawnSquib(const cGameItem* item, Vect2 position) const;

    cSimulation* simulation;
    std::shared_ptr<const sShotDef> def;
    ItemId shooterId;
    Vect2 origin;
    Vect2 direction;
    bool pending;
    std::array<Geometry::Triangle, 2> halves;
    AABB bounds;
};

} // namespace Sim
