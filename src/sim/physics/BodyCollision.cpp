// How a body finds its contacts, picks its support among them and is pushed out of what it has entered.

#include "sim/physics/Brush.h"
#include "sim/physics/DynamicObject.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/physics/PlacedEdge.h"

#include <algorithm>
#include <cmath>

namespace Physics
{
namespace
{

/// A rider reaches a little further for its platform, so that rounding does not shake it off.
constexpr float kRiderReach = 1.05f;
/// Moving away from a surface faster than this breaks the contact.
constexpr float kSeparationSpeed = 1.0f;
/// Push-out leaves the body this far in, so that it keeps its contact.
constexpr float kSkin = 0.01f;

constexpr float kNearStart = 0.01f;
constexpr float kNearEnd = 0.99f;
/// Past this a body that lands moving toward the edge's end keeps its velocity, and so slips off.
constexpr float kSlipOffEnd = 0.9f;
constexpr float kRunningOutPenalty = 20.0f;
constexpr float kNotDownStairsPenalty = 10.0f;

/// The height of the edge's higher end in its geometry's own coordinates.
float LocalTop(const sPlacedEdge& placed)
{
    return std::max(placed.LocalStart().y, placed.LocalEnd().y);
}

} // namespace

void cDynamicObject::CollideWithEdges()
{
    previousContacts.swap(contacts);
    contacts.clear();
    bounced = false;

    // Brushes and their edges both come in ascending order, and so then do the contacts.
    std::vector<sNearEdge>& nearEdges = world.Scratch().nearEdges;
    for (const auto& brush : world.GetBrushes())
    {
        const cGeo* geo = brush->GetGeo();
        if (!geo || IgnoresBrush(brush->GetId()))
            continue;

        const Vect2 centre = brush->GetInverse().TransformPoint(position);
        const bool rides = IsSupportedBy(brush->GetId()) && brush->GetId() != kLevelBrush;
        geo->GetTree().QueryCircle(centre, rides ? def.radius * kRiderReach : def.radius, nearEdges);
        for (const sNearEdge& near : nearEdges)
        {
            if (sContact contact; MakeContact({brush.get(), near.edgeIndex}, centre, near.closestPoint, contact))
            {
                brush->AddObjectContact(id, contact.point, velocity * def.mass);
                AddContact(contact);
            }
        }
    }
    if (def.followsBrush)
        ChooseSupport();
}

/// False when the body passes through this edge.
bool cDynamicObject::MakeContact(const sPlacedEdge& placed, Vect2 localCentre, Vect2 localPoint,
                                 sContact& contact) const
{
    const sGeoEdge& edge = *placed.edge;
    contact.normal = placed.Normal();
    const float separation = contact.normal.Dot(velocity);
    const bool inFront = (localCentre - placed.LocalStart()).Dot(edge.normal) >= 0.0f;
    const bool meets = inFront && (separation <= kSeparationSpeed || def.ignoreVents);
    const bool descends = def.stairsDown && wasSupported;
    if (!(meets || (descends && edge.stairs)) || edge.IsIgnoredBy(def.GetFilter()))
        return false;
    if ((descends && PassesOneWayGoingDown(placed)) || (edge.stairs && PassesStairs(placed)))
        return false;

    const Vect2 along = (placed.LocalEnd() - placed.LocalStart()).Normalized();
    contact.parameter = (localPoint - placed.LocalStart()).Dot(along) / edge.length;
    const bool atVertex = !(contact.parameter > 0.0f && contact.parameter < 1.0f);
    if (atVertex && separation < 0.0f && !previousContacts.empty())
        return false;

    contact.point = placed.brush->GetTransform().TransformPoint(localPoint);
    contact.distance = contact.point.Distance(position);
    if (!(contact.distance > 0.0f))
        return false;

    contact.edge = placed.ref;
    contact.toward = (contact.point - position) / contact.distance;
    contact.direction = placed.Direction();
    contact.clingable = CanClingTo(edge, contact.normal);
    return true;
}

/// A body on its way down passes the one-way edges that lie wholly above where it stood.
bool cDynamicObject::PassesOneWayGoingDown(const sPlacedEdge& placed) const
{
    if (!placed.edge->oneWay || placed.ref == previousSupport.edge)
        return false;
    const sGeoEdge* ground = world.GetEdge(previousSupport.edge);
    return ground && !ground->stairs && std::min(placed.LocalStart().y, placed.LocalEnd().y) > previousSupport.point.y;
}

/// Stairs that the body was not touching are walked past unless it asks to climb them.
bool cDynamicObject::PassesStairs(const sPlacedEdge& placed) const
{
    if (std::ranges::find(previousContacts, placed.ref, &sContact::edge) != previousContacts.end())
        return false;
    if (!def.stairsUp && wasSupported && position.y < std::max(placed.Start().y, placed.End().y))
        return true;
    return previousContacts.empty() && !def.stairsWithoutEarlierContact;
}

bool cDynamicObject::CanClingTo(const sGeoEdge& edge, Vect2 normal) const
{
    const float slope = SlopeAngle(normal);
    if (slope > def.groundLimit && edge.tags.Contains(kNoClimbTag))
        return false;
    return slope <= def.wallLimit || def.clingsToUntaggedCeilings || edge.tags.Contains(kClimbableTag);
}

void cDynamicObject::AddContact(const sContact& contact)
{
    const float closingSpeed = -contact.normal.Dot(velocity);
    if (closingSpeed > 0.0f && previousContacts.empty())
    {
        impactSpeed = closingSpeed;
        impactVelocity = velocity;
        impactFallDistance = fallDistance;
        fallDistance = 0.0f;

        const bool overhangs = contact.normal.y < 0.0f && !def.clingsToAnySlope;
        const bool tooFast = def.hardBounces && closingSpeed > def.bounceSpeedThreshold;
        if (!contact.clingable || overhangs || tooFast)
        {
            const Vect2 bounce = contact.normal * (closingSpeed * def.bounceFraction) +
                                 contact.direction * (def.lateralBounceFraction * contact.direction.Dot(velocity));
            impacts.push_back({contact.edge, contact.point, contact.normal, contact.parameter, bounce});
            if (contact.distance < def.radius * 0.5f)
                return;
        }
    }
    contacts.push_back(contact);
}

void cDynamicObject::ChooseSupport()
{
    Vect2 heading{facingRight ? 1.0f : -1.0f, 0.0f};
    if (velocity != Vect2{})
        heading = velocity.Normalized();
    else if (def.clingsToAnySlope)
        heading = {0.0f, -1.0f};

    const sContact* best = nullptr;
    float bestScore = 0.0f;
    for (const sContact& contact : contacts)
    {
        if (!CanBeSupport(contact))
            continue;
        const float score = ScoreSupport(contact, heading);
        if (!best || score < bestScore)
        {
            best = &contact;
            bestScore = score;
        }
    }

    supported = best != nullptr;
    if (best)
    {
        LandOn(*best);
    }
    else if (!impacts.empty())
    {
        bounced = true;
        velocity = {};
        for (const sImpact& impact : impacts)
            velocity += impact.bounceVelocity;
    }
}

bool cDynamicObject::CanBeSupport(const sContact& contact) const
{
    const bool faced = facingRight ? contact.normal.x <= 0.0f : contact.normal.x >= 0.0f;
    const float limit = faced ? def.wallLimit : def.sideGroundLimit;
    const bool onFreeSide = contact.toward.Dot(contact.normal) < -0.5f;
    return contact.clingable && (def.clingsToAnySlope || SlopeAngle(contact.normal) <= limit) &&
           (onFreeSide || def.ignoreVents);
}

/// Lower is better: the surface that the body heads into most squarely.
float cDynamicObject::ScoreSupport(const sContact& contact, Vect2 heading) const
{
    float score = contact.normal.Dot(heading);
    const float alongEdge = -contact.normal.Perpendicular().Dot(heading);
    if ((alongEdge > 0.0f && contact.parameter >= kNearEnd) || (alongEdge < 0.0f && contact.parameter <= kNearStart))
        score += kRunningOutPenalty;

    if (def.stairsDown && wasSupported)
    {
        const sPlacedEdge placed = world.PlaceEdge(contact.edge);
        if (!placed.edge->stairs || position.y < LocalTop(placed))
            score += kNotDownStairsPenalty;
    }
    return score;
}

void cDynamicObject::LandOn(const sContact& contact)
{
    support = contact;
    if (contact.normal.Dot(velocity) >= 0.0f)
        return;
    const float speed = contact.direction.Dot(velocity);
    if (speed > 0.0f ? contact.parameter <= kSlipOffEnd : contact.parameter >= kNearStart)
    {
        velocity = contact.direction * speed;
        groundSpeed = facingRight ? speed : -speed;
    }
}

bool cDynamicObject::PushOut()
{
    squeezed = false;
    float depth = -1.0f;
    Vect2 inward;
    for (const sContact& contact : contacts)
    {
        const float penetration = def.radius - contact.distance;
        if (!(penetration > depth))
            continue;
        if (supported && support.toward.Dot(contact.toward) < -0.01f)
        {
            squeezed |= support.normal.Dot(contact.normal) < 0.0f;
        }
        else if (!IsPassedGoingDown(contact))
        {
            depth = std::max(penetration - kSkin, kSkin);
            inward = contact.toward;
        }
    }
    if (depth <= kSkin)
        return false;

    const float alongGround = support.normal.Perpendicular().Dot(inward);
    if (supported && std::abs(alongGround) >= 1.0f)
    {
        groundSpeed = 0.0f;
        MoveAlongSurface(alongGround * depth);
        return true;
    }
    position -= inward * depth;
    // A bounce already points out of the surface; taking the push's direction off it would stop the bounce dead.
    if (!bounced)
        velocity -= inward * velocity.Dot(inward);
    return true;
}

/// A body that goes down stairs is not pushed by the platform it leaves, nor by stairs that rise above it.
bool cDynamicObject::IsPassedGoingDown(const sContact& contact) const
{
    if (!supported || !def.stairsDown || contact.edge == support.edge)
        return false;
    const sPlacedEdge placed = world.PlaceEdge(contact.edge);
    return placed && (placed.edge->stairs ? position.y < LocalTop(placed) : placed.edge->oneWay);
}

} // namespace Physics
