#include "sim/movement/UsableSearch.h"

#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/movement/UsableAttributes.h"
#include "sim/physics/Brush.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsWorld.h"

#include <limits>

namespace Sim
{
namespace
{

constexpr cHashedString kOutOfUseTag{0x5FE90A83};
/// Added to the squared distance of a usable on the wrong side.
constexpr float kWrongSidePenalty = 128.0f * 128.0f;
/// A hiding spot nearer than this is the one that the user is in.
constexpr float kMinSwitchDistance = 64.0f;
constexpr float kAboveGround = 0.001f;
/// Well over the distance within which a ray ignores an edge at its start.
constexpr float kFootRayLift = 1.0f;

bool IsHidingSpot(const cGameItem* item)
{
    return item && item->GetAttributes().tags.Contains("hidingspot"_hash);
}

class cUsableSearch
{
public:
    explicit cUsableSearch(const cGameItem& searcher)
        : user(searcher), physics(*user.GetPhysics()), attributes(*user.GetAttributes().usable),
          position(physics.GetPosition()), usesBehind(user.HasStateTag("usebehind"_hash))
    {
    }

    cGameItem* Run() const
    {
        if (CanSwitchHidingSpot())
            if (cGameItem* spot = ChooseBest(attributes.hidingSpotSwitchDistance, &cUsableSearch::CanSwitchTo))
                return spot;
        return CanUseAnything() ? ChooseBest(attributes.useDistance, &cUsableSearch::CanUse) : nullptr;
    }

private:
    struct sCandidate
    {
        const cGameItem& item;
        const sUsableAttributes& attributes;
        const cPhysicsComponent& physics;
        float distanceSq;
    };
    using Test = bool (cUsableSearch::*)(const sCandidate&) const;

    bool CanUseAnything() const
    {
        return (physics.GetContactKind() != ContactKind::Air || user.HasStateTag("canuse"_hash)) &&
               !user.HasStateTag("cantuse"_hash) &&
               (!user.HasStateTag("stealthkill"_hash) || user.HasStateTag("using"_hash));
    }

    bool CanSwitchHidingSpot() const
    {
        if (physics.GetContactKind() != ContactKind::Ground || !user.HasStateTag("hiding"_hash) ||
            !user.HasStateTag("peeking"_hash) || user.HasStateTag("ventpeek"_hash))
            return false;
        const cGrappleComponent* grapple = user.GetGrapple();
        return !grapple || ((!grapple->HasGrapplee() || IsHidingSpot(grapple->GetAttachedItem(0))) &&
                            (!grapple->IsHeld() || IsHidingSpot(grapple->GetHolder())));
    }

    /// The first of the nearest. Only an item that could beat the best so far is tested, since tests cast rays.
    cGameItem* ChooseBest(float radius, Test passes) const
    {
        cGameItem* best = nullptr;
        float bestScore = std::numeric_limits<float>::infinity();
        user.GetSimulation().GetRegistry().ForEachItemInRadius(position, radius, [&](cGameItem* item) {
            if (item == &user || !item->GetUsable() || !item->GetPhysics())
                return true;
            const cPhysicsComponent& body = *item->GetPhysics();
            const sCandidate candidate{*item, *item->GetAttributes().usable, body,
                                       position.DistanceSq(body.GetPosition())};
            const float score = candidate.distanceSq + (IsOnRightSide(candidate) ? 0.0f : kWrongSidePenalty);
            if (score < bestScore && (this->*passes)(candidate))
            {
                best = item;
                bestScore = score;
            }
            return true;
        });
        return best;
    }

    bool CanUse(const sCandidate& candidate) const
    {
        const float reach =
            candidate.attributes.useDistance != 0.0f ? candidate.attributes.useDistance : attributes.useDistance;
        const cGameItem& item = candidate.item;
        if (candidate.distanceSq > reach * reach || !IsReady(candidate) || item.IsFrozen() ||
            item.HasStateTag(kOutOfUseTag) || item.IsHeld())
            return false;
        if ((attributes.mustBeFacing || candidate.attributes.mustBeFacing) && !IsOnRightSide(candidate))
            return false;
        return IsVisible(candidate) && IsOnRightPlatform(candidate);
    }

    bool CanSwitchTo(const sCandidate& candidate) const
    {
        const float reach = attributes.hidingSpotSwitchDistance;
        if (candidate.distanceSq < kMinSwitchDistance * kMinSwitchDistance || candidate.distanceSq > reach * reach ||
            !IsHidingSpot(&candidate.item) || !IsReady(candidate) || !IsOnRightSide(candidate))
            return false;
        const Physics::cBrush* brush = candidate.physics.GetDynamicBrush();
        const Vect2 spot = candidate.physics.GetPosition();
        return IsClear(position, spot, Physics::kNoFilter, brush ? brush->GetId() : Physics::kNoEntity) &&
               IsClear(position, spot, Physics::kNoFilter, candidate.physics.GetAttachedBrushId()) &&
               IsOnRightPlatform(candidate);
    }

    static bool IsReady(const sCandidate& candidate)
    {
        return candidate.attributes.canBeUsed && candidate.item.HasStateTag("canbeused"_hash);
    }

    bool IsOnRightSide(const sCandidate& candidate) const
    {
        return physics.IsFacingPoint(candidate.physics.GetPosition()) != usesBehind;
    }

    bool IsOnRightPlatform(const sCandidate& candidate) const
    {
        return !(attributes.mustBeSamePlatform || candidate.attributes.mustBeSamePlatform) ||
               candidate.item.IsSurfaceConnectedTo(physics);
    }

    /// From the user's body or its eyes, to the usable or the ground below it.
    bool IsVisible(const sCandidate& candidate) const
    {
        const bool passes = attributes.ignoreOneWays || candidate.attributes.ignoreOneWays;
        const auto sees = [&](Vect2 from, Vect2 to) {
            return IsClear(from, to, Physics::MakeFilter(passes, passes), candidate.physics.GetAttachedBrushId());
        };
        const Vect2 centre = candidate.physics.GetPosition();
        if (sees(position, centre))
            return true;
        const Vect2 eyes = FindEyes();
        const Vect2 foot = FindFoot(candidate.physics);
        return sees(eyes, centre) || sees(position, foot) || sees(eyes, foot);
    }

    /// Kept below a low ceiling.
    Vect2 FindEyes() const
    {
        const Vect2 eyes = physics.GetSensePoint();
        Physics::sSegmentHit hit;
        return physics.GetWorld().SegmentCast(position, eyes, hit) ? hit.point + hit.normal : eyes;
    }

    static Vect2 FindFoot(const cPhysicsComponent& body)
    {
        const Vect2 contact = body.GetGroundContactPoint();
        if (body.GetGroundEdge().IsValid())
            return contact;
        // From a little above, since a cast passes an edge that it starts on: a prop put down on a slab must find
        // the slab's top, not the floor under the slab.
        const Vect2 above = contact + Vect2{0.0f, kFootRayLift};
        Physics::sSurfacePoint ground;
        return (body.RayCastDown(above, ground) ? ground.point : contact) + Vect2{0.0f, kAboveGround};
    }

    bool IsClear(Vect2 from, Vect2 to, Physics::EdgeFlags filter, std::int32_t excludedBrush) const
    {
        Physics::sSegmentHit hit;
        return !physics.GetWorld().SegmentCast(from, to, hit, filter, excludedBrush);
    }

    const cGameItem& user;
    const cPhysicsComponent& physics;
    const sUsableAttributes& attributes;
    Vect2 position;
    bool usesBehind;
};

} // namespace

cGameItem* FindBestUsable(const cGameItem& user)
{
    return user.GetPhysics() ? cUsableSearch(user).Run() : nullptr;
}

} // namespace Sim
