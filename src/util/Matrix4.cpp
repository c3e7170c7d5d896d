#include "util/Matrix4.h"

namespace
{

/// The signed determinant of what is left without one row and one column.
float Cofactor(const Matrix4& matrix, int row, int column)
{
    const auto at = [&](int r, int c) { return matrix.m[(r + (r >= row)) * 4 + c + (c >= column)]; };
    const float minor = at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
                        at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
                        at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
    return (row + column) % 2 == 0 ? minor : -minor;
}

} // namespace

Matrix4& Matrix4::SetTranslation(Vect3 offset)
{
    return *this = {{1, 0, 0, offset.x, 0, 1, 0, offset.y, 0, 0, 1, offset.z, 0, 0, 0, 1}};
}

Matrix4& Matrix4::SetScale(Vect3 scale)
{
    return *this = {{scale.x, 0, 0, 0, 0, scale.y, 0, 0, 0, 0, scale.z, 0, 0, 0, 0, 1}};
}

Matrix4& Matrix4::SetRotationZ(float angle)
{
    return *this = From2D(Matrix23::Place({}, angle));
}

Matrix4& Matrix4::SetOrtho(float left, float right, float bottom, float top, float nearZ, float farZ)
{
    SetScale({2.0f / (right - left), 2.0f / (top - bottom), 1.0f / (farZ - nearZ)});
    m[3] = (left + right) / (left - right);
    m[7] = (bottom + top) / (bottom - top);
    m[11] = nearZ / (nearZ - farZ);
    return *this;
}

Matrix4& Matrix4::Set2DTransform(Vect2 scale, Vect2 scalePivot, float angle, Vect2 position, Vect2 rotationPivot)
{
    const Vect2 arm = scalePivot - scalePivot.MultiplyComponents(scale) - rotationPivot;
    return *this = From2D(Matrix23::Place(rotationPivot + position + arm.Rotate(angle), angle, scale));
}

bool Matrix4::Invert()
{
    Matrix4 adjugate;
    for (int i = 0; i < 16; ++i)
        adjugate.m[i] = Cofactor(*this, i % 4, i / 4);

    const float determinant =
        m[0] * adjugate.m[0] + m[1] * adjugate.m[4] + m[2] * adjugate.m[8] + m[3] * adjugate.m[12];
    if (determinant == 0.0f)
        return false;

    for (int i = 0; i < 16; ++i)
        m[i] = adjugate.m[i] / determinant;
    return true;
}

Matrix4 Matrix4::Multiply(const Matrix4& first, const Matrix4& second)
{
    Matrix4 product;
    for (int row = 0; row < 16; row += 4)
    {
        const float* factors = second.m + row;
        for (int column = 0; column < 4; ++column)
            product.m[row + column] = factors[0] * first.m[column] + factors[1] * first.m[4 + column] +
                                      factors[2] * first.m[8 + column] + factors[3] * first.m[12 + column];
    }
    return product;
}
