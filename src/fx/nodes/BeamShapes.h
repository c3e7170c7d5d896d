#pragma once

#include "util/Vect2.h"
#include "util/Vect3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace FX
{

/// A point on the middle line of a beam.
struct BeamPoint
{
    Vect3 position;
    float beamFraction = 0.0f;    ///< 0 at the beam's start and 1 at its end.
    float textureFraction = 0.0f; ///< Where the window has cut a segment, how far along that segment it lies.
    float alpha = 1.0f;
};

using BeamPoints = std::vector<BeamPoint>;

/// Each of these fills an empty list with a line from `start` through the targets, of which there is at least one.

/// In pieces of about `pieceLength`.
void BuildStraight(Vect3 start, std::span<const Vect2> targets, std::uint32_t pieceLength, BeamPoints& points);
/// The polynomial y(x) through the start and the first 29 targets. No points when two of those share an x.
void BuildCurve(Vect3 start, std::span<const Vect2> targets, std::int32_t pointCount, BeamPoints& points);
void BuildStaircase(Vect3 start, std::span<const Vect2> targets, std::uint32_t stepSize, BeamPoints& points);

/// Keeps the stretch of fractions from `head - window` to `head`, fading in towards the head.
void CutWindow(BeamPoints& points, float head, float window);

} // namespace FX
