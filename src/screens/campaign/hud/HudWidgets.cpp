#include "screens/campaign/hud/HudWidgets.h"

#include "screens/campaign/HudPlane.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"
#include "ui/WidgetInstance.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/ProgressBar.h"

namespace Hud
{

void ShowImage(const UI::Image& image, cHashedString name)
{
    if (UI::DuloImage* instance = image.Get())
        instance->ShowImage(name);
}

void SetImage(const UI::Image& image, const std::string& name)
{
    if (UI::DuloImage* instance = image.Get())
        instance->SetImage(name.c_str());
}

void SetProgress(const UI::ProgressBar& bar, float value)
{
    if (UI::DuloProgressBar* instance = bar.Get())
        instance->SetValue(value);
}

void Place(const UI::Widget& widget, Vect2 position)
{
    if (UI::WidgetInstance* instance = widget.GetInstance())
        instance->SetPosition(position);
}

void PlaceOverWorld(const UI::Widget& widget, Vect2 point, const Sim::sViewRect& view)
{
    if (const std::optional<Vect2> onPlane = WorldToViewUnit(view, point))
        Place(widget, {onPlane->x / kHudPlaneSize.x, onPlane->y / kHudPlaneSize.y});
}

Sim::cGameItem* FindItem(const Sim::cSimulation& simulation, Sim::ItemId id)
{
    return id == Sim::kNoItem ? nullptr : simulation.GetRegistry().FindById(id);
}

std::optional<Vect2> BodyPosition(const Sim::cGameItem& item)
{
    if (!item.GetPhysics())
        return std::nullopt;
    return item.GetPhysics()->GetPosition();
}

std::optional<Vect2> BarAnchor(const Sim::cGameItem& item)
{
    const std::optional<Vect2> body = BodyPosition(item);
    const auto& hud = item.GetAttributes().hud;
    if (!body || !hud)
        return body;
    return *body + hud->healthOffset;
}

} // namespace Hud
