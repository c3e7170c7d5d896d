#pragma once

#include "sim/combat/ActionRegionDef.h"
#include "sim/combat/HitShape.h"
#include "sim/core/Fwd.h"
#include "sim/core/ItemId.h"
#include "sim/core/SimTime.h"

#include <boost/container/flat_map.hpp>
#include <vector>

namespace Sim
{

/// A live attack area. It takes its shape from its owner's animation and ends with the owner's state.
class cActionRegion
{
public:
    cActionRegion(cSimulation& owningSimulation, cGameItem* owner, sActionRegionDef definition);

    const sActionRegionDef& GetDefinition() const { return def; }
    ItemId GetOwnerId() const { return ownerId; }
    cGameItem* GetOwner() const;
    bool IsFacingRight() const { return facingRight; }
    Vect2 GetCentre() const { return transform.TransformPoint(bounds.GetCentre()); }
    /// A region gets its shape when it first ages.
    bool HasShape() const { return !bounds.IsEmpty(); }
    /// The longer side of its bounds.
    float GetExtent() const;
    bool IsInRange(Vect2 position) const;

    void Deactivate() { active = false; }
    /// False when the region is over.
    bool Age(float dt);

    bool OverlapsTriangle(const Geometry::Triangle& triangle) const { return area.OverlapsTriangle(triangle); }
    bool CanHit(const cGameItem& victim) const;
    bool HasHit(ItemId victimId) const { return victims.contains(victimId); }
    const sHitParams& GetHitParams(ItemId victimId) const;
    /// Only a hit that `counts` uses up one of the region's hits.
    void RecordHit(ItemId victimId, bool counts);

    bool CanNullify() const;
    /// Keeps `other` from hitting this region's owner, if this region cancels it.
    void Nullify(cActionRegion& other) const;

private:
    struct sVictim
    {
        std::uint32_t hitCount = 0;
        sSimTime lastHit;
    };

    bool HasFullHitsLeft() const { return remainingHits > def.reducedHits; }
    const sHitParams& ChooseParams(bool full) const { return full ? def.fullDamage : def.reducedDamage; }
    bool UpdateShape(const cGameItem* owner);
    bool Overlaps(const cActionRegion& other) const;
    bool HasOwnerLeftState(const cGameItem& owner) const;
    bool SuitsVictim(const cGameItem& victim) const;
    bool OwnerMayHit(const cGameItem& owner, const cGameItem& victim) const;
    bool IsDueToHit(ItemId victimId) const;

    cSimulation* simulation;
    sActionRegionDef def;
    ItemId ownerId = kNoItem;
    ItemId responsibleId = kNoItem; ///< Whoever threw the owner, else the owner.
    cHashedString ownerState;
    bool facingRight = false;
    bool active = true;
    std::uint32_t remainingHits;
    float remainingLife;

    Matrix23 transform;
    std::vector<Vect2> points; ///< The animation's triangles, in the frame of `transform` like `bounds`.
    AABB bounds;
    cHitShape area; ///< What it hits, in the world.

    boost::container::flat_map<ItemId, sVictim> victims;
    std::vector<ItemId> nullifiedOwners;
};

} // namespace Sim
