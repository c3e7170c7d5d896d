#include "input/InputThread.h"
#include "rendering/device/Batches.h"
#include "rendering/device/Matrices.h"
#include "rendering/device/RenderState.h"
#include "screens/campaign/TovakUIConfig.h"
#include "screens/frontend/UIHost.h"
#include "screens/frontend/map/MapDialog.h"
#include "ui/WidgetDrawing.h"

namespace
{

/// Keeps what the map draws inside its widget: the viewport shrinks to the widget's rectangle, and the view
/// stretches the widget's screen units over it, so that the map draws in screen units as before.
class cMapClip
{
public:
    cMapClip(Vect2 centre, Vect2 size)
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
    cMapClip(const cMapClip&) = delete;
    cMapClip& operator=(const cMapClip&) = delete;

    ~cMapClip()
    {
        FGraphics::FlushBatch();
        FGraphics::PopMatrix(FGraphics::MatrixStack::View);
        FGraphics::SetViewportRect(0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    }
};

} // namespace

void MapDialog::DrawMap(UI::WidgetDrawContext& context)
{
    UpdateView(context.frameTime, host.GetInput().GetMergedState());
    const UI::sMapUIConfig* look = UI::TovakUIConfig::Exists() ? &UI::TovakUIConfig::Instance().map : nullptr;
    playerMarker.position = playerPosition + (look ? look->tovakMarkerOffset : Vect2{});
    const cMapClip clip(mapDraw.GetPosition(), mapDraw.GetSize());
    renderer.DrawBackground();
    renderer.DrawGeometry();
    renderer.DrawFog();
    renderer.DrawSplats();
    renderer.DrawRegions();
    for (const MapMarker& marker : renderer.GetMarkers())
        renderer.DrawMarker(marker);
    FGraphics::FlushBatch();
    renderer.DrawMarker(playerMarker);
}
