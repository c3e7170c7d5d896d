#pragma once

#include "screens/campaign/hud/WidgetTween.h"
#include "ui/Widget.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "util/HashedString.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace Sim
{
class cObjectiveManager;
struct sObjective;
} // namespace Sim

namespace UI
{
class Form;
}

class HudObjectives;

/// One row of the objectives list: the objective's name and count, coloured by its state, struck once complete,
/// with a seal's icon.
class HudObjectiveRow
{
public:
    void Bind(const UI::Form& screen, const char* name);
    void Bind(const UI::Form& screen, const char* name, std::uint32_t index);
    /// False when the objective is no longer to be listed; null empties the row.
    bool Show(WidgetTween& tween, const Sim::sObjective* objective, HudObjectives& list, float dt);

    bool IsBound() const { return row.IsBound(); }
    bool IsShowing(cHashedString name) const { return shown && shownName == name; }
    bool IsShowingAny() const { return shown; }
    cHashedString ShownName() const { return shownName; }

    UI::Widget row;
    UI::Image icon;
    UI::Label label;
    UI::Image strike;

private:
    void BindChildren();
    void ShowText(const Sim::sObjective& objective) const;
    void ShowIcon(const Sim::sObjective& objective) const;

    bool shown = false;
    cHashedString shownName;
};

/// The level's objectives beside the map: up to ten rows, and a popup that presents each new objective for five
/// seconds before it joins them. Completed and failed objectives stay five seconds after they are first shown so;
/// seals stay for good. Its clocks run only on the frame time handed to `Update`.
class HudObjectives
{
public:
    static constexpr std::uint32_t kRows = 10;
    static constexpr float kRowFadeDuration = 0.2f;
    static constexpr float kPopupDuration = 5.0f;
    static constexpr float kFinishedShownFor = 5.0f; ///< Seconds that a completed or failed objective stays.

    void Bind(const UI::Form& screen);
    void Update(float dt, std::span<const Sim::sObjective* const> objectives);
    /// The objectives that the list shows of the manager's: those on show and the seals, in the manager's order.
    static std::vector<const Sim::sObjective*> Listed(const Sim::cObjectiveManager& manager);

    /// True while the objective's seconds since it finished are at most five.
    bool AgeObjective(const Sim::sObjective& objective, float dt);

    const HudObjectiveRow& GetRow(std::uint32_t index) const { return rows[index]; }
    const HudObjectiveRow& GetPopup() const { return popup; }

private:
    void AdvancePopup(float dt);
    bool ShowNew(const Sim::sObjective& objective);
    bool IsInARow(const Sim::sObjective& objective) const;

    std::array<HudObjectiveRow, kRows> rows;
    WidgetTween rowFade;
    HudObjectiveRow popup;
    WidgetTween popupTween;
    cHashedString presented; ///< The objective that the popup showed last, which now joins the rows.
    std::map<cHashedString, float> secondsFinished;
    UI::Label header;
};
