#pragma once

#include "sim/core/ItemId.h"
#include "sim/output/ViewRect.h"
#include "util/AABB.h"
#include "util/Vect2.h"

#include <optional>
#include <vector>

namespace Sim
{
class cGameItem;
class cSimulation;
} // namespace Sim

namespace UI
{
class Label;
class ProgressBar;
class Widget;
} // namespace UI

/// Small operations of the HUD's groups on widget handles; each does nothing on an unbound handle.
namespace Hud
{

/// Clamped to the bar's range.
void SetProgress(const UI::ProgressBar& bar, float value);

/// Moves the widget to a position in its parent's units.
void Place(const UI::Widget& widget, Vect2 position);
/// Narrows the strike, a sibling of the left-aligned label centred where it is, to run through the label's words
/// alone, however wide its box.
void FitStrike(const UI::Widget& strike, const UI::Label& label);
/// Puts the widget over the world point, as a fraction of the view. A view without size moves nothing.
void PlaceOverWorld(const UI::Widget& widget, Vect2 point, const Sim::sViewRect& view);

/// Adds where the widget draws, on the HUD plane in its units, while it and every group that holds it are shown.
void AddShownArea(const UI::Widget& widget, std::vector<AABB>& areas);

/// The item of that id, or null for none and for `kNoItem`.
Sim::cGameItem* FindItem(const Sim::cSimulation& simulation, Sim::ItemId id);
/// The item's body position plus its "hud" attributes' health offset, when it has them; none without a body.
std::optional<Vect2> BarAnchor(const Sim::cGameItem& item);
/// The item's body position; none without a body.
std::optional<Vect2> BodyPosition(const Sim::cGameItem& item);

} // namespace Hud
