#include "sim/physics/Trajectory.h"

#include "sim/physics/PhysicsWorld.h"
#include "util/Ballistics.h"

#include <algorithm>

namespace Physics
{
namespace
{

constexpr float kExtraTime = 0.5f;
constexpr int kMaxInterceptRounds = 8;

EdgeFlags FilterAfter(const sFlightParams& flight, float travelled)
{
    auto ignores = [travelled](float distance) { return distance < 0.0f || travelled < distance; };
    return MakeFilter(ignores(flight.oneWayDistance), ignores(flight.ventDistance));
}

} // namespace

void cTrajectory::Reset()
{
    hit = false;
    timeStep = hitTime = 0.0f;
    hitEdge = {};
    startVelocity = hitPoint = hitNormal = hitDirection = {};
    segments.clear();
}

void cTrajectory::Simulate(const cPhysicsWorld* world, const sFlightParams& flight, Vect2 velocity)
{
    Reset();
    timeStep = flight.timeStep;
    startTime = flight.startTime;
    startVelocity = velocity;
    apex = flight.start;
    if (!(timeStep > 0.0f))
        return;

    const Vect2 down = flight.gravity.Normalized();
    Vect2 position = flight.start;
    float travelled = 0.0f;
    for (float time = 0.0f; time < flight.maxTime + kExtraTime && segments.size() < kMaxFlightSteps; time += timeStep)
    {
        if (velocity.Dot(down) < flight.terminalSpeed)
            velocity += flight.gravity * timeStep;
        const Vect2 next = position + velocity * timeStep;
        travelled += position.Distance(next);

        if (sSegmentHit cast; world && world->SegmentCast(position, next, cast, FilterAfter(flight, travelled)))
        {
            hit = true;
            hitTime = time + cast.fraction * timeStep;
            hitEdge = cast.edge;
            hitPoint = cast.point;
            hitNormal = cast.normal;
            hitDirection = (next - position).Normalized();
            AddSegment(position, hitPoint);
            return;
        }
        AddSegment(position, next);
        position = next;
    }
}

void cTrajectory::AddSegment(Vect2 from, Vect2 to)
{
    segments.emplace_back(from, to);
    if (apex.y < to.y)
        apex = to;
}

void cTrajectory::SimulateWithParams(const cPhysicsWorld* world, float terminalSpeed, float maxTime, float dt,
                                     bool ignoreOneWay, bool ignoreVents, Sim::sSimTime now, Vect2 start,
                                     Vect2 velocity, Vect2 gravity)
{
    const sFlightParams flight{.start = start,
                               .startTime = now,
                               .gravity = gravity,
                               .terminalSpeed = terminalSpeed,
                               .maxTime = maxTime,
                               .timeStep = dt,
                               .oneWayDistance = ignoreOneWay ? kIgnoreAllTheWay : 0.0f,
                               .ventDistance = ignoreVents ? kIgnoreAllTheWay : 0.0f};
    Simulate(world, flight, velocity);
}

void cTrajectory::SimulateAimedAt(const cPhysicsWorld* world, const sFlightParams& flight, float speed, Vect2 target)
{
    Simulate(world, flight, Ballistics::AimLowArc(speed, target - flight.start, flight.gravity));
}

Vect2 cTrajectory::GetPositionAtTime(Sim::sSimTime time) const
{
    return GetPositionAfter(Sim::sSimTime::DeltaSeconds(time, startTime));
}

Vect2 cTrajectory::GetPositionAfter(float secondsFromStart) const
{
    if (segments.empty())
        return {};
    if (!(secondsFromStart > 0.0f))
        return segments.front().start;
    if (secondsFromStart >= static_cast<float>(segments.size()) * timeStep)
        return segments.back().end;

    const auto step = std::min(static_cast<std::size_t>(secondsFromStart / timeStep), segments.size() - 1);
    const float fraction = (secondsFromStart - static_cast<float>(step) * timeStep) / timeStep;
    return Vect2::Lerp(segments[step].start, segments[step].end, fraction);
}

float cTrajectory::FindClosestPoint(Vect2 point, float* timeOut, Vect2* pointOut) const
{
    float bestDistanceSq = -1.0f;
    for (std::size_t step = 0; step < segments.size(); ++step)
    {
        const float fraction = segments[step].Project(point);
        const Vect2 nearest = segments[step].PointAt(fraction);
        const float distanceSq = nearest.DistanceSq(point);
        if (step > 0 && !(distanceSq < bestDistanceSq))
            continue;
        bestDistanceSq = distanceSq;
        if (timeOut)
            *timeOut = (static_cast<float>(step) + fraction) * timeStep;
        if (pointOut)
            *pointOut = nearest;
    }
    return bestDistanceSq;
}

float cTrajectory::GetTimeToLanding(Sim::sSimTime now) const
{
    return hit ? hitTime - Sim::sSimTime::DeltaSeconds(now, startTime) : 0.0f;
}

bool cTrajectory::FindInterceptPoint(Vect2 from, float speed, float tolerance, Vect2& meeting) const
{
    if (segments.empty() || speed == 0.0f)
        return false;

    Vect2 guess = segments.front().start;
    for (int round = 0; round < kMaxInterceptRounds; ++round)
    {
        const Vect2 byThen = GetPositionAfter(from.Distance(guess) / speed);
        if (byThen.DistanceSq(guess) <= tolerance * tolerance)
        {
            meeting = guess;
            return true;
        }
        guess = byThen;
    }
    return false;
}

} // namespace Physics
