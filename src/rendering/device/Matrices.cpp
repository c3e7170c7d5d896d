#include "rendering/device/Matrices.h"

#include "rendering/device/Device.h"
#include "util/Units.h"

namespace FGraphics
{
namespace
{

std::vector<Matrix4>& EditStack(MatrixStack stack)
{
    FlushBatch();
    sTransforms& transforms = Device().transforms;
    transforms.product.reset();
    return transforms.stacks[std::size_t(stack)];
}

} // namespace

void PushMatrix(MatrixStack stack, const Matrix4& matrix)
{
    EditStack(stack).push_back(matrix);
}

void PopMatrix(MatrixStack stack)
{
    if (std::vector<Matrix4>& matrices = EditStack(stack); matrices.size() > 1)
        matrices.pop_back();
}

void SetMatrix(MatrixStack stack, const Matrix4& matrix)
{
    EditStack(stack).back() = matrix;
}

const Matrix4& GetMatrix(MatrixStack stack)
{
    return Device().transforms.stacks[std::size_t(stack)].back();
}

void SetOrthoProjection(float left, float top, float right, float bottom, float nearZ, float farZ)
{
    Matrix4 projection = Matrix4().SetOrtho(left, right, bottom, top, nearZ, farZ);
    projection.m[10] = -projection.m[10]; // The view looks down negative z.
    SetMatrix(MatrixStack::Projection, projection);
}

void SetViewMatrix(Vect3 axisX, Vect3 axisY, Vect3 axisZ, Vect3 position, float scale)
{
    const Vect3 x = axisX * scale;
    const Vect3 y = axisY * scale;
    const Vect3 z = axisZ * scale;
    const Vect3 p = position * scale;
    SetMatrix(MatrixStack::View, {{x.x, y.x, z.x, p.x, x.y, y.y, z.y, p.y, x.z, y.z, z.z, p.z, 0, 0, 0, 1}});
}

void SetViewFromRect(Vect2 origin, Vect2 size)
{
    const Vect2 scale{kReferenceWidth / size.x, kReferenceHeight / size.y};
    const Vect2 shift = -(origin + size * 0.5f).MultiplyComponents(scale);
    SetViewMatrix({scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, 1}, {shift.x, shift.y, -1}, 1.0f);
}

const Matrix4& UpdateWorldViewProjection()
{
    std::optional<Matrix4>& product = Device().transforms.product;
    if (!product)
        product = Matrix4::Multiply(Matrix4::Multiply(GetMatrix(MatrixStack::World), GetMatrix(MatrixStack::View)),
                                    GetMatrix(MatrixStack::Projection));
    return *product;
}

} // namespace FGraphics
