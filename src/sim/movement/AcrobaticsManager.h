#pragma once

#include "sim/core/SimComponent.h"
#include "sim/movement/AcrobaticNodes.h"
#include "sim/physics/BoxGrid.h"
#include "sim/physics/EdgeRef.h"
#include "util/SpatialHash.h"

#include <map>
#include <memory>
#include <vector>

namespace Sim
{

/// The places that a character can hold on to, and who holds which swing point.
/// Keep ids, not pointers: a swing point may be removed at any time.
class cAcrobaticsManager : public cSimComponent
{
public:
    /// Where a swing point on a wall meets that wall.
    struct sNearestEdge
    {
        Physics::sEdgeRef edge; ///< Not valid when nothing is near.
        Vect2 point;
        Vect2 direction; ///< Unit, from the swing point.
    };

    explicit cAcrobaticsManager(cSimulation& simulation);

    const char* GetName() const override { return "Acrobaticsmanager"; }
    void OnLevelStart() override;
    void Update(float dt) override;

    const sShimmyNode* FindShimmyNode(AcrobaticNodeId id) const;
    /// By ascending id.
    const std::vector<sShimmyNode>& GetShimmyNodes() const { return shimmyNodes; }
    /// The ids, ascending, of at least those shimmy nodes that reach into the box.
    std::vector<AcrobaticNodeId> FindShimmyNodes(const AABB& box) const { return shimmyNodeIndex.Query(box); }

    /// With an owner, `position` is an offset in its frame.
    sSwingPoint& AddSwingPoint(bool onWall, const cTagSet& tags, const cGameItem* owner, Vect2 position);
    void RemoveSwingPoint(AcrobaticNodeId id);
    sSwingPoint* FindSwingPoint(AcrobaticNodeId id) const;
    /// The newest point that the item carries.
    sSwingPoint* FindOwnedSwingPoint(ItemId owner) const;
    /// By ascending id.
    const std::vector<std::unique_ptr<sSwingPoint>>& GetSwingPoints() const { return swingPoints; }
    const cSpatialHash<sSwingPoint*>& GetSwingPointIndex() const { return swingPointIndex; }

    /// The character claims the point, even from another holder, and gives up the one it had.
    void OccupyNode(AcrobaticNodeId id, ItemId character);
    void ReleaseNode(sSwingPoint& point);

    sNearestEdge FindNearestEdge(AcrobaticNodeId id) const;

private:
    void FollowOwners();
    void DropStaleClaims();
    bool KeepsClaim(ItemId character, const sSwingPoint& point) const;
    void ReleaseIfHeldBy(sSwingPoint& point, ItemId character);
    void TellPathfinder(const sSwingPoint& point, bool usable) const;

    std::vector<sShimmyNode> shimmyNodes; ///< A node's id is its place here.
    Physics::cBoxGrid shimmyNodeIndex;

    std::vector<std::unique_ptr<sSwingPoint>> swingPoints;
    AcrobaticNodeId nextSwingPointId = 0;
    cSpatialHash<sSwingPoint*> swingPointIndex;
    std::map<ItemId, sSwingPoint*> pointOfOwner;
    std::map<ItemId, sSwingPoint*> pointOfHolder; ///< May still name a point that another has taken since.
};

} // namespace Sim
