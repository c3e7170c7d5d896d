#include "screens/frontend/map/MapClip.h"

#include "rendering/device/Batches.h"
#include "rendering/device/Matrices.h"
#include "rendering/device/RenderState.h"

cMapClip::cMapClip(Vect2 centre, Vect2 size)
{
    const Vect2 low = centre - size * 0.5f;
    FGraphics::SetViewportRect(0.0f, 1.0f, low.x, 1.0f - (low.y + size.y), size.x, size.y);
    Matrix4 fromLow;
    fromLow.SetTranslation({-low.x, -low.y, 0.0f});
    Matrix4 stretch;
    stretch.SetScale({size.x > 0.0f ? 1.0f / size.x : 0.0f, size.y > 0.0f ? 1.0f / size.y : 0.0f, 1.0f});
    Matrix4 toCentre;
    toCentre.SetTranslation({-0.5f, -0.5f, 0.0f});
    FGraphics::PushMatrix(FGraphics::MatrixStack::View,
                          Matrix4::Multiply(Matrix4::Multiply(fromLow, stretch), toCentre));
}

cMapClip::~cMapClip()
{
    FGraphics::FlushBatch();
    FGraphics::PopMatrix(FGraphics::MatrixStack::View);
    FGraphics::SetViewportRect(0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f);
}
