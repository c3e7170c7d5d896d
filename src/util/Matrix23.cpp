#include "util/Matrix23.h"

#include <cmath>

bool Matrix23::Invert(Matrix23& inverse) const
{
    constexpr float kSmallestDeterminant = 1e-6f;
    const float determinant = Determinant();
    if (std::abs(determinant) < kSmallestDeterminant)
        return false;

    const Vect2 xAxis = Vect2{m[4], -m[3]} / determinant;
    const Vect2 yAxis = Vect2{-m[1], m[0]} / determinant;
    inverse = FromAxes(xAxis, yAxis, -(xAxis * m[2] + yAxis * m[5]));
    return true;
}

Matrix23 Matrix23::Place(Vect2 position, float angle, Vect2 scale)
{
    const Vect2 xAxis = angle == 0.0f ? Vect2{1.0f, 0.0f} : Vect2::FromAngle(angle);
    return FromAxes(xAxis * scale.x, xAxis.Perpendicular() * scale.y, position);
}
