#include "screens/campaign/hud/HudFloaters.h"

#include "screens/campaign/hud/HudConfig.h"
#include "screens/campaign/hud/HudWidgets.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "ui/Form.h"
#include "util/Math.h"
#include "util/Matrix4.h"

#include <algorithm>

namespace
{

constexpr cHashedString kPointsFormat{0x8905449A}; // "score_floater_format": the points, then the reason.

float FloaterDuration()
{
    return Hud::GeneralConfig().floaterDuration;
}

} // namespace

void HudFloaters::Add(Vect2 position, const LocString& text, Colour32 colour, Sim::ItemId itemId)
{
    if (!enabled)
        return;
    auto floater = std::make_unique<HudFloater>();
    floater->position = position;
    floater->itemId = itemId;
    floater->colour = colour;
    floater->timeLeft = FloaterDuration();
    if (owner && owner->BindWidgetFromTemplate(floater->widget, "ScoreFloaterUI", nullptr))
        floater->widget.BindChild(floater->text, "floaterTxt");
    floater->text.SetText(text);
    floaters.push_back(std::move(floater));
}

void HudFloaters::AddPoints(const LocString& reason, std::int32_t points, Vect2 position)
{
    if (enabled)
        Add(position, LocString::Format(LocString::LocStringByHash(kPointsFormat), points, reason), UI::kOpaqueWhite,
            Sim::kNoItem);
}

void HudFloaters::Update(float dt, const Sim::sViewRect& view, const Sim::cSimulation& simulation)
{
    for (auto floater = floaters.begin(); floater != floaters.end();)
    {
        (*floater)->timeLeft -= dt;
        if (!((*floater)->timeLeft > 0.0f))
        {
            floater = floaters.erase(floater);
            continue;
        }
        Place(**floater, view, simulation);
        ++floater;
    }
}

void HudFloaters::Place(HudFloater& floater, const Sim::sViewRect& view, const Sim::cSimulation& simulation) const
{
    Vect2 point = floater.position;
    if (const Sim::cGameItem* item = Hud::FindItem(simulation, floater.itemId))
        point += Hud::BodyPosition(*item).value_or(Vect2{});
    const float duration = FloaterDuration();
    point.y += kRiseSpeed * (duration - floater.timeLeft);
    Hud::PlaceOverWorld(floater.widget, point, view);
    if (UI::WidgetInstance* instance = floater.widget.GetInstance(); instance && view.size.y > 0.0f)
    {
        const float scale = kScaleViewHeight / view.size.y;
        instance->SetTransform(Matrix4().SetScale({scale, scale, 1.0f}));
    }
    const float fade = duration > 0.0f ? std::clamp(floater.timeLeft / duration, 0.0f, 1.0f) : 0.0f;
    Colour32 colour = floater.colour;
    colour.a = Math::LerpByte(0, colour.a, fade);
    floater.text.SetColour(colour);
}
