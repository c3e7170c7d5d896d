#pragma once

#include "sim/core/ItemId.h"
#include "sim/output/ViewRect.h"
#include "ui/widgets/Label.h"
#include "util/Colour.h"

#include <list>
#include <memory>

namespace Sim
{
class cSimulation;
}

namespace UI
{
class Form;
}

/// A short text that rises from a point of the world, or from an item, and fades.
struct HudFloater
{
    Vect2 position; ///< In the world, or from the item.
    Sim::ItemId itemId = Sim::kNoItem;
    Colour32 colour;
    float timeLeft = 0.0f;
    UI::Widget widget; ///< Made from the screen's template "ScoreFloaterUI".
    UI::Label text;
};

/// The screen's floaters, shown only while the screen enables them.
struct HudFloaters
{
    static constexpr float kRiseSpeed = 64.0f;        ///< World units a second.
    static constexpr float kScaleViewHeight = 900.0f; ///< A floater keeps its size in the world as the view zooms.

    void Add(Vect2 position, const LocString& text, Colour32 colour, Sim::ItemId itemId);
    void AddPoints(const LocString& reason, std::int32_t points, Vect2 position);
    void Update(float dt, const Sim::sViewRect& view, const Sim::cSimulation& simulation);
    void Clear() { floaters.clear(); }

    const UI::Form* owner = nullptr;
    std::list<std::unique_ptr<HudFloater>> floaters;
    bool enabled = false;

private:
    void Place(HudFloater& floater, const Sim::sViewRect& view, const Sim::cSimulation& simulation) const;
};
