#include "sim/physics/Brush.h"

#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/physics/DynamicObject.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/physics/PlacedEdge.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/Geometry.h"
#include "util/Math.h"

#include <algorithm>
#include <cmath>

namespace Physics
{
namespace
{

constexpr float kStationaryDistanceSq = 0.01f;
constexpr float kBoundingMargin = 1.0f;

/// Replaces `ids` with the bodies among the contacts, each once, ascending.
void ListBodies(const std::vector<sObjectContact>& contacts, std::vector<std::int32_t>& ids)
{
    ids.clear();
    for (const sObjectContact& contact : contacts)
        ids.push_back(contact.bodyId);
    if (!std::ranges::is_sorted(ids))
        std::ranges::sort(ids);
    ids.erase(std::ranges::unique(ids).begin(), ids.end());
}

bool ComesBefore(const sBrushIntersection& a, const sBrushIntersection& b)
{
    if (a.ownEdge != b.ownEdge)
        return a.ownEdge < b.ownEdge;
    return Math::IsNearZero(a.ownParameter - b.ownParameter) ? a.otherParameter < b.otherParameter
                                                             : a.ownParameter < b.ownParameter;
}

} // namespace

cBrush::cBrush(cPhysicsWorld& owner, std::int32_t brushId, cGeoRef reference)
    : cPhysicsEntity(owner, brushId), geoRef(reference)
{
}

const cGeo* cBrush::ResolveGeo() const
{
    return geo = geoRef.Resolve(world.GetSimulation());
}

void cBrush::SetGeoRef(cGeoRef reference)
{
    intersectionsDirty = true;
    geoRef = reference;
    geo = nullptr;

    // Colliding adds to `contacts`, so it cannot be walked meanwhile.
    std::vector<std::int32_t> touching;
    ListBodies(contacts, touching);
    for (const std::int32_t bodyId : touching)
    {
        if (cDynamicObject* body = world.FindDynamicObject(bodyId))
        {
            body->ResetContacts();
            body->CollideWithEdges();
        }
    }
    contacts.clear();
    previousBodies.clear();
}

bool cBrush::GetBounds(AABB& bounds) const
{
    if (!GetGeo() || geo->GetTree().IsEmpty())
        return false;
    bounds = geo->GetBounds().Translated(position);
    return true;
}

void cBrush::Place(Vect2 point, float radians)
{
    position = point;
    angle = radians;
    intersectionsDirty = true;
    UpdateTransforms();
    previousInverse = inverse;
}

void cBrush::AttachToBody(cDynamicObject& body, cHashedString symbol)
{
    followedBody = body.GetId();
    followedSymbol = symbol;
    body.AddIgnoredBrush(id);
    position = body.position;
    angle = 0.0f;
    stationary = false;
    UpdateTransforms();
}

void cBrush::UpdateTransforms()
{
    previousInverse = inverse;
    const Vect2 xAxis = Vect2::FromAngle(angle);
    const Vect2 yAxis = xAxis.Perpendicular();
    transform = Matrix23::FromAxes(xAxis, yAxis, position);
    inverse = {{xAxis.x, xAxis.y, -xAxis.Dot(position), yAxis.x, yAxis.y, -yAxis.Dot(position)}};
}

void cBrush::Update(float dt)
{
    ListBodies(contacts, previousBodies);
    contacts.clear();

    const cDynamicObject* body = world.FindDynamicObject(followedBody);
    if (stationary && (!body || body->IsStationary()))
        return;

    const Vect2 previousPosition = position;
    const float previousAngle = angle;
    if (body)
        FollowBody(*body);
    stationary =
        position.DistanceSq(previousPosition) <= kStationaryDistanceSq && Math::IsNearZero(angle - previousAngle);
    velocity = dt != 0.0f ? (position - previousPosition) / dt : Vect2{};
    UpdateTransforms();
}

void cBrush::FollowBody(const cDynamicObject& body)
{
    position = body.position;
    angle = 0.0f;

    const Sim::cGameItem* item = followedSymbol ? world.GetSimulation().FindGameItem(body.ownerItemId) : nullptr;
    Matrix23 symbol;
    if (item && item->GetStateGraph() &&
        item->GetStateGraph()->GetSymbolTransform(followedSymbol, 0, Sim::sBoneRef::kAnySlot, symbol))
    {
        position = symbol.GetTranslation();
        angle = symbol.TransformVector({1.0f, 0.0f}).Angle();
    }
}

bool cBrush::SweepCast(Vect2 from, Vect2 to, EdgeFlags filter, sSweepHit& hit) const
{
    if (!GetGeo())
        return false;

    // In the brush's own frame, so that it also catches a body that it moved into.
    const Vect2 start = previousInverse.TransformPoint(from);
    const Vect2 end = inverse.TransformPoint(to);
    std::vector<std::int32_t>& candidates = world.Scratch().edgeIndices;
    geo->GetTree().QueryCandidates(start, end, candidates);

    bool found = false;
    for (const std::int32_t index : candidates)
    {
        const sGeoEdge& edge = geo->GetEdges()[index];
        sSweepHit crossing{index};
        if (!edge.IsIgnoredBy(filter) && (end - start).Dot(edge.normal) < 0.0f &&
            Geometry::SegmentIntersect(start, end, geo->StartOf(edge), geo->EndOf(edge), crossing.edgeParameter,
                                       crossing.fraction) &&
            (!found || crossing.fraction < hit.fraction))
        {
            hit = crossing;
            found = true;
        }
    }
    return found;
}

void cBrush::AddObjectContact(std::int32_t bodyId, Vect2 point, Vect2 impulse)
{
    contacts.push_back({bodyId, point, std::ranges::binary_search(previousBodies, bodyId) ? Vect2{} : impulse});
}

const sBrushIntersection* cBrush::FindNextIntersection(std::int32_t edgeIndex, float parameter, bool forward,
                                                       std::int32_t excludedBrush) const
{
    const sBrushIntersection* behind = nullptr;
    for (const auto& crossing : std::ranges::equal_range(intersections, edgeIndex, {}, &sBrushIntersection::ownEdge))
    {
        if (crossing.other.brushId == excludedBrush)
            continue;
        if (forward && crossing.ownParameter > parameter)
            return &crossing;
        if (!forward && crossing.ownParameter < parameter)
            behind = &crossing;
    }
    return behind;
}

bool cBrush::FindIntersections(cBrush& first, cBrush& second)
{
    if (!first.GetGeo() || !second.GetGeo())
        return false;

    const float firstRadius = first.geo->GetTree().GetBoundingRadius();
    const float secondRadius = second.geo->GetTree().GetBoundingRadius();
    const float reach = firstRadius + secondRadius + 2.0f * kBoundingMargin;
    if (first.position.DistanceSq(second.position) > reach * reach)
        return false;

    cBrush& large = firstRadius >= secondRadius ? first : second;
    cBrush& small = firstRadius >= secondRadius ? second : first;
    sQueryScratch& scratch = first.world.Scratch();
    large.geo->GetTree().QueryCircle(large.inverse.TransformPoint(small.position),
                                     std::min(firstRadius, secondRadius) + kBoundingMargin, scratch.nearEdges);

    const Matrix23 largeToSmall = Matrix23::Multiply(large.transform, small.inverse);
    bool found = false;
    for (const sNearEdge& near : scratch.nearEdges)
    {
        const sPlacedEdge largeEdge(&large, near.edgeIndex);
        const Vect2 start = largeToSmall.TransformPoint(largeEdge.LocalStart());
        const Vect2 end = largeToSmall.TransformPoint(largeEdge.LocalEnd());
        found |= small.geo->GetTree().QuerySegment(start, end, scratch.crossings);

        for (const sEdgeCrossing& crossing : scratch.crossings)
        {
            const sPlacedEdge smallEdge(&small, crossing.edgeIndex);
            const Vect2 point = small.transform.TransformPoint(start + (end - start) * crossing.fraction);
            const float alongLarge = largeEdge.ParameterOf(point);
            const float alongSmall = smallEdge.ParameterOf(point);
            large.InsertIntersection({near.edgeIndex, point, alongLarge, alongSmall, smallEdge.ref});
            small.InsertIntersection({crossing.edgeIndex, point, alongSmall, alongLarge, largeEdge.ref});
        }
    }
    return found;
}

void cBrush::InsertIntersection(const sBrushIntersection& crossing)
{
    intersections.insert(std::ranges::upper_bound(intersections, crossing, ComesBefore), crossing);
}

void cBrush::RemoveIntersectionsWith(std::int32_t brushId)
{
    RemoveIntersectionsWithAny({&brushId, 1});
}

void cBrush::RemoveIntersectionsWithAny(std::span<const std::int32_t> brushIds)
{
    std::erase_if(intersections, [brushIds](const sBrushIntersection& crossing) {
        return std::ranges::binary_search(brushIds, crossing.other.brushId);
    });
}

} // namespace Physics
