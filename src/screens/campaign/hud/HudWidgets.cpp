#include "screens/campaign/hud/HudWidgets.h"

#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/ProgressBar.h"
#include "util/Units.h"

namespace Hud
{

void Show(const UI::Widget& widget, bool visible)
{
    if (UI::WidgetInstance* instance = widget.GetInstance())
        instance->SetVisible(visible);
}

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

void SetPosition(const UI::Widget& widget, Vect2 position)
{
    if (UI::WidgetInstance* instance = widget.GetInstance())
        instance->SetPosition(position);
}

std::optional<Vect2> WorldToViewUnit(Vect2 point, const Sim::sViewRect& view)
{
    if (!(view.size.x > 0.0f) || !(view.size.y > 0.0f))
        return std::nullopt;
    const Vect2 offset = point - view.origin;
    return Vect2{offset.x * kReferenceWidth / view.size.x, offset.y * kReferenceHeight / view.size.y};
}

void PlaceOverWorld(const UI::Widget& widget, Vect2 point, const Sim::sViewRect& view)
{
    if (const std::optional<Vect2> onPlane = WorldToViewUnit(point, view))
        SetPosition(widget, {onPlane->x / kReferenceWidth, onPlane->y / kReferenceHeight});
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
