#include "fx/nodes/BeamShapes.h"

#include "fx/FXMath.h"
#include "fx/nodes/Staircase.h"
#include "util/Math.h"

#include <boost/container/static_vector.hpp>

#include <algorithm>

namespace FX
{
namespace
{

constexpr std::size_t kMaxCurveNodes = 30;
constexpr double kLeastNodeSpacing = 0.000001;
/// Far finer than any screen shows; it only bounds the work that a wild number can ask for.
constexpr int kMaxPieces = 4096;

using CurveCoordinates = boost::container::static_vector<double, kMaxCurveNodes>;

bool HasRepeat(const CurveCoordinates& xs)
{
    for (std::size_t i = 0; i < xs.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (std::abs(xs[i] - xs[j]) < kLeastNodeSpacing)
                return true;
    return false;
}

/// The first point at or past `fraction`, moved back onto it when it lies beyond.
BeamPoints::iterator SplitAt(BeamPoints& points, float fraction)
{
    const auto next = std::ranges::find_if(points, [&](const BeamPoint& p) { return p.beamFraction >= fraction; });
    if (next == points.end() || next == points.begin() || next->beamFraction == fraction)
        return next;

    const BeamPoint& previous = *std::prev(next);
    const float along = (fraction - previous.beamFraction) / (next->beamFraction - previous.beamFraction);
    return points.insert(next, {Vect3::Lerp(previous.position, next->position, along), fraction, along});
}

} // namespace

void BuildStraight(Vect3 start, std::span<const Vect2> targets, std::uint32_t pieceLength, BeamPoints& points)
{
    points.push_back({start});
    Vect2 from = Flatten(start);
    for (std::size_t i = 0; i < targets.size(); ++i)
    {
        const int pieces = pieceLength > 0 ? ToCount(from.Distance(targets[i]) / float(pieceLength), 1, kMaxPieces) : 1;
        for (int piece = 1; piece <= pieces; ++piece)
        {
            const float along = float(piece) / float(pieces);
            points.push_back(
                {InPlane(Vect2::Lerp(from, targets[i], along)), (float(i) + along) / float(targets.size())});
        }
        from = targets[i];
    }
}

void BuildCurve(Vect3 start, std::span<const Vect2> targets, std::int32_t pointCount, BeamPoints& points)
{
    CurveCoordinates xs(1, start.x);
    CurveCoordinates ys(1, start.y);
    for (const Vect2 target : targets.first(std::min(targets.size(), kMaxCurveNodes - 1)))
    {
        xs.push_back(target.x);
        ys.push_back(target.y);
    }
    if (pointCount < 2 || HasRepeat(xs))
        return;

    const int pieces = std::min(pointCount - 1, kMaxPieces);
    const std::size_t segments = xs.size() - 1;
    for (int i = 0; i <= pieces; ++i)
    {
        const float fraction = float(i) / float(pieces);
        const float progress = float(segments) * fraction;
        const std::size_t segment = std::min(std::size_t(progress), segments - 1);
        const float x = Math::Lerp(float(xs[segment]), float(xs[segment + 1]), progress - float(segment));
        const double y = Math::NevilleInterpolate({xs.data(), xs.size()}, {ys.data(), ys.size()}, x);
        points.push_back({{x, float(y), 0.0f}, fraction});
    }
}

void BuildStaircase(Vect3 start, std::span<const Vect2> targets, std::uint32_t stepSize, BeamPoints& points)
{
    float length = 0.0f;
    const auto addStep = [&](Vect3 from, Vect3 corner, Vect3 to) {
        points.push_back({corner, length + ManhattanDistance(from, corner)});
        length += ManhattanDistance(from, to);
        points.push_back({to, length});
    };

    points.push_back({start});
    cRandom random;
    for (const Vect2 target : targets)
        SubdivideStep(random, float(std::max(stepSize, 1u)), points.back().position, InPlane(target), addStep);

    if (length > 0.0f)
        for (BeamPoint& point : points)
            point.beamFraction /= length;
}

void CutWindow(BeamPoints& points, float head, float window)
{
    const float tail = head - window > 0.0f ? head - window : 0.0f;
    if (const auto first = SplitAt(points, tail); first != points.end())
        points.erase(points.begin(), first);
    if (const auto last = SplitAt(points, head); last != points.end())
        points.erase(std::next(last), points.end());

    for (BeamPoint& point : points)
        point.alpha = point.beamFraction < head ? (point.beamFraction - tail) / (head - tail) : 1.0f;
}

} // namespace FX
