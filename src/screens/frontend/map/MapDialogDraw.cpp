#include "input/InputThread.h"
#include "rendering/device/Batches.h"
#include "rendering/device/Matrices.h"
#include "rendering/device/RenderState.h"
#include "screens/campaign/TovakUIConfig.h"
#include "screens/frontend/UIHost.h"
#include "screens/frontend/map/MapClip.h"
#include "screens/frontend/map/MapDialog.h"
#include "ui/WidgetDrawing.h"

void MapDialog::DrawMap(UI::WidgetDrawContext& context)
{
    UpdateView(context.frameTime, host.GetInput().GetMergedState());
    const UI::sMapUIConfig* look = UI::TovakUIConfig::Exists() ? &UI::TovakUIConfig::Instance().map : nullptr;
    playerMarker.position = playerPosition + (look ? look->tovakMarkerOffset : Vect2{});
    const cMapClip clip(mapDraw.GetPosition(), mapDraw.GetSize());
    renderer.DrawPasses(playerMarker);
}
