#pragma once

#include "util/Matrix4.h"
#include "util/Vect2.h"

/// The transform state: three stacks whose tops are multiplied. Every change first flushes the pending batch.
namespace FGraphics
{

enum class MatrixStack
{
    Projection,
    View,
    World,
};

/// The matrix becomes the top as it is; it is not combined with the one below.
void PushMatrix(MatrixStack stack, const Matrix4& matrix = {});
/// The last matrix of a stack stays.
void PopMatrix(MatrixStack stack);
void SetMatrix(MatrixStack stack, const Matrix4& matrix);
const Matrix4& GetMatrix(MatrixStack stack);

/// With `nearZ` 1 and `farZ` 0 this adds 1 to z, which `SetViewFromRect` takes off again.
void SetOrthoProjection(float left, float top, float right, float bottom, float nearZ = 1.0f, float farZ = 0.0f);
void SetViewMatrix(Vect3 axisX, Vect3 axisY, Vect3 axisZ, Vect3 position, float scale);
/// Maps a rectangle of the world onto the reference screen, centred on zero.
void SetViewFromRect(Vect2 origin, Vect2 size);

const Matrix4& UpdateWorldViewProjection();

/// Keeps a matrix on a stack for a scope.
class cScopedMatrix
{
public:
    explicit cScopedMatrix(MatrixStack stack, const Matrix4& matrix = {}) : stack(stack) { PushMatrix(stack, matrix); }
    cScopedMatrix(const cScopedMatrix&) = delete;
    cScopedMatrix& operator=(const cScopedMatrix&) = delete;
    ~cScopedMatrix() { PopMatrix(stack); }

private:
    MatrixStack stack;
};

} // namespace FGraphics
