#include "screens/campaign/hud/HudWidgets.h"

#include "screens/campaign/HudPlane.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"
#include "ui/WidgetInstance.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"

#include <algorithm>

namespace Hud
{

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

void FitStrike(const UI::Widget& strike, const UI::Label& label)
{
    UI::WidgetInstance* line = strike.GetInstance();
    const UI::WidgetInstance* text = label.GetInstance();
    if (!line || !text)
        return;
    const float width = std::min(label.GetTextExtent().x, text->GetSize().x);
    line->SetSize({width, line->GetSize().y});
    line->SetPosition({text->GetPosition().x + (width - text->GetSize().x) * 0.5f, line->GetPosition().y});
}

void PlaceOverWorld(const UI::Widget& widget, Vect2 point, const Sim::sViewRect& view)
{
    if (const std::optional<Vect2> onPlane = WorldToViewUnit(view, point))
        Place(widget, {onPlane->x / kHudPlaneSize.x, onPlane->y / kHudPlaneSize.y});
}

void AddShownArea(const UI::Widget& widget, std::vector<AABB>& areas)
{
    const UI::WidgetInstance* instance = widget.GetInstance();
    for (const UI::WidgetInstance* shown = instance; shown; shown = shown->GetParent())
        if (!shown->IsVisible())
            return;
    if (!instance)
        return;
    const Vect2 centre = instance->GetAbsolutePosition().MultiplyComponents(kHudPlaneSize);
    const Vect2 half = instance->GetSize().MultiplyComponents(kHudPlaneSize) * 0.5f;
    areas.push_back({centre - half, centre + half});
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
