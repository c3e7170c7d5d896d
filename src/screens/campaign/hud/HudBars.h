#pragma once

#include "sim/core/ItemId.h"
#include "sim/output/ViewRect.h"
#include "ui/widgets/ProgressBar.h"

#include <cstdint>

namespace Sim
{
class cGameItem;
class cSimulation;
class UsableComponent;
} // namespace Sim

namespace UI
{
class Form;
}

/// The health bar over the opponent that the player is fighting.
struct HudEnemyHealth
{
    void Bind(const UI::Form& screen);
    void Update(const Sim::cSimulation& simulation, const Sim::sViewRect& view);

    Sim::ItemId trackedId = Sim::kNoItem; ///< Kept for the owner; reset when the bar drops its opponent.
    std::uint32_t trackedWord = 0;
    UI::Widget panel;
    UI::ProgressBar health;

private:
    void ShowOpponent(const Sim::cGameItem& opponent, const Sim::sViewRect& view) const;
};

/// The progress bar over an object that the player is unlocking.
struct HudUsing
{
    /// Hides the bar.
    void Bind(const UI::Form& screen);
    void Update(const Sim::cSimulation& simulation, const Sim::UsableComponent& usable,
                const Sim::sViewRect& view) const;

    UI::Widget panel;
    UI::ProgressBar progress;
};
