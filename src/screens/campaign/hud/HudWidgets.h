#pragma once

#include "sim/core/ItemId.h"
#include "sim/output/ViewRect.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <optional>
#include <string>

namespace Sim
{
class cGameItem;
class cSimulation;
} // namespace Sim

namespace UI
{
class Image;
class ProgressBar;
class Widget;
} // namespace UI

/// Small operations of the HUD's groups on widget handles; each does nothing on an unbound handle.
namespace Hud
{

/// Picks one of the pictures that the image's texture map already holds.
void ShowImage(const UI::Image& image, cHashedString name);
/// Loads "textures/ui/<name>" into the image; an empty name shows nothing.
void SetImage(const UI::Image& image, const std::string& name);
/// Clamped to the bar's range.
void SetProgress(const UI::ProgressBar& bar, float value);

/// Moves the widget to a position in its parent's units.
void Place(const UI::Widget& widget, Vect2 position);
/// Puts the widget over the world point, as a fraction of the view. A view without size moves nothing.
void PlaceOverWorld(const UI::Widget& widget, Vect2 point, const Sim::sViewRect& view);

/// The item of that id, or null for none and for `kNoItem`.
Sim::cGameItem* FindItem(const Sim::cSimulation& simulation, Sim::ItemId id);
/// The item's body position plus its "hud" attributes' health offset, when it has them; none without a body.
std::optional<Vect2> BarAnchor(const Sim::cGameItem& item);
/// The item's body position; none without a body.
std::optional<Vect2> BodyPosition(const Sim::cGameItem& item);

} // namespace Hud
